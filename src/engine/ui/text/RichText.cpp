/*
 * Cuts a marked-up text into spans that each carry the style in force where they begin. The parser
 * eats the text from the front: a literal stretch, a tag, or plain text up to the next possible
 * tag. Each style has its own stack, so closing tags need not mirror the order of the opening
 * ones. A tag that cannot be read stays in the text.
 */
#include "engine/ui/text/RichText.h"

#include "engine/core/Text.h"

namespace {

constexpr std::string_view LITERAL_START = "<noparse>";
constexpr std::string_view LITERAL_END = "</noparse>";

std::optional<Color> ParseTint(std::string_view value) {
    return value.starts_with('#') ? ParseHexColor(value.substr(1)) : std::nullopt;
}

// At a font size of 40, 80% gives 32. The share is of the size passed in, not of an enclosing size
// tag.
std::optional<float> ParseSize(std::string_view value, float fontSize) {
    const bool isShare = value.ends_with('%');
    const auto number = ParseNumber<float>(value.substr(0, value.size() - isShare));
    if (!number || *number <= 0)
        return std::nullopt;
    return isShare ? fontSize * *number / 100 : *number;
}

std::optional<float> ParseAlignment(std::string_view value) {
    if (value == "left")
        return 0;
    if (value == "center")
        return 0.5f;
    if (value == "right")
        return 1;
    return std::nullopt;
}

/// The values of the open tags of one name, innermost last.
template <class T>
struct OpenTags {
    std::vector<T> Values;

    std::optional<T> Innermost() const { return Values.empty() ? std::nullopt : std::optional(Values.back()); }

    // The result tells ApplyTag whether the value was readable, and so whether the tag is eaten or
    // shown.
    bool Open(const std::optional<T>& value) {
        if (value)
            Values.push_back(*value);
        return value.has_value();
    }

    // True even with nothing open, so a stray closing tag disappears from the text.
    bool Close() {
        if (!Values.empty())
            Values.pop_back();
        return true;
    }
};

class Parser {
public:
    explicit Parser(float fontSize) : _fontSize(fontSize) {}

    std::vector<TextSpan> Parse(std::string_view text) {
        while (!text.empty()) {
            const auto tagEnd = text.front() == '<' ? text.find('>') : text.npos;
            if (text.starts_with(LITERAL_START)) {
                text.remove_prefix(LITERAL_START.size());
                // The last end mark counts, so one inside the literal remains text. Without any,
                // the literal runs to the end.
                const std::string_view literal = text.substr(0, text.rfind(LITERAL_END));
                Add(literal);
                // The minimum matters when the end mark is missing and the sum would exceed what
                // is left.
                text.remove_prefix(std::min(text.size(), literal.size() + LITERAL_END.size()));
            } else if (tagEnd != text.npos && ApplyTag(text.substr(1, tagEnd - 1))) {
                text.remove_prefix(tagEnd + 1);
            } else {
                // The search skips the first character, so a '<' that opens no tag is taken as
                // text and the loop always moves on.
                const std::string_view plain = text.substr(0, text.find('<', 1));
                Add(plain);
                text.remove_prefix(plain.size());
            }
        }
        // The spans are moved out, so a parser serves for one text.
        return std::move(_spans);
    }

private:
    void Add(std::string_view text, std::optional<int> sprite = {}) {
        _spans.push_back({std::string(text), _tints.Innermost(), _sizes.Innermost(), _alignments.Innermost(), sprite});
    }

    /// False for what is no tag after all.
    bool ApplyTag(std::string_view tag) {
        const std::string_view name = tag.substr(0, tag.find('='));
        // A tag without '=' is all name, and the minimum keeps the start within it, since substr
        // throws beyond the end.
        const std::string value = ReplaceAll(tag.substr(std::min(tag.size(), name.size() + 1)), "\"", "");
        if (name == "color")
            return _tints.Open(ParseTint(value));
        if (name == "size")
            return _sizes.Open(ParseSize(value, _fontSize));
        if (name == "align")
            return _alignments.Open(ParseAlignment(value));
        if (const auto sprite = ParseNumber<int>(value); sprite && name == "sprite") {
            Add("", sprite);
            return true;
        }
        // The whole tag is compared, so a closing tag with a value is text.
        return (tag == "/color" && _tints.Close()) || (tag == "/size" && _sizes.Close()) ||
               (tag == "/align" && _alignments.Close());
    }

    float _fontSize;
    OpenTags<Color> _tints;
    OpenTags<float> _sizes;
    OpenTags<float> _alignments;
    std::vector<TextSpan> _spans;
};

} // namespace

std::vector<TextSpan> ParseRichText(std::string_view text, float fontSize) {
    return Parser(fontSize).Parse(text);
}

std::string WithoutTags(std::string_view text) {
    // Sprites add nothing, as their spans have no text. The font size of 1 only affects sizes that
    // are discarded here.
    std::string plain;
    for (const TextSpan& span : ParseRichText(text, 1))
        plain += span.Text;
    return plain;
}

// Since the parser closes at the last end mark, a second literal in the same text would merge with
// the first, along with all that stands between them.
std::string Literal(std::string_view typed) {
    return std::string(LITERAL_START).append(typed).append(LITERAL_END);
}
