#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A stretch of text in one style. What is not set is the label's own.
struct TextSpan {
    std::string Text;
    std::optional<Color> Tint;
    std::optional<float> Size;
    /// From 0, flush left, to 1, flush right.
    std::optional<float> Alignment;
    /// In place of a text: one of the font's sprites.
    std::optional<int> Sprite;
};

/// Reads `<color=#rrggbb>`, `<size=28>`, `<size=80%>`, `<align=center>`, their closing tags, `<sprite=0>` and
/// `<noparse>`, after which nothing is a tag until the last `</noparse>`. Anything else is text.
std::vector<TextSpan> ParseRichText(std::string_view text, float fontSize);

/// The text as a player reads it.
std::string WithoutTags(std::string_view text);

/// Wraps what a player typed so that it stays as it is inside a rich text. Once for a text.
std::string Literal(std::string_view typed);
