/*
 * Turns YAML text into a DataNode tree in one pass over the parser's events. Scalars, nulls and
 * aliases go straight to Add, while a list or map waits on the stack `_open` until its end event,
 * when Close pops it and hands it to Add as a finished value of its parent. The nodes that Make
 * builds share one file name and carry a line, so that errors can name both.
 */
#include "engine/core/DataNode.h"
#include "engine/core/Errors.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <optional>
#include <sstream>

/// Builds DataNodes straight from the YAML parser's events, which is much quicker than by way of its own tree.
class DataParser : public YAML::EventHandler {
public:
    explicit DataParser(std::string fileName) : _file(std::make_shared<const std::string>(std::move(fileName))) {}

    DataNode Parse(std::string_view yaml) {
        std::istringstream stream{std::string(yaml)};
        _root = Make(DataNode::Kind::Null, {});
        try {
            YAML::Parser(stream).HandleNextDocument(*this);
        } catch (const YAML::Exception& error) {
            // Syntax errors leave by way of Fail too, so callers see the same kind of error as for
            // a wrong value.
            Make(DataNode::Kind::Null, error.mark).Fail(error.msg);
        }
        return std::move(_root);
    }

private:
    using Mark = YAML::Mark;
    using Anchor = YAML::anchor_t;
    using Style = YAML::EmitterStyle::value;

    /// A list or map whose end has not come yet.
    struct Open {
        DataNode Value;
        Anchor Name;
        // The key whose value has not come yet; when empty, the next value added to this map is
        // taken as a key.
        std::optional<DataNode> Key;
        // Bases given by `<<`, held back until the map ends so that its own keys win wherever the
        // `<<` stands.
        std::vector<DataNode> Merged;
    };

    void OnDocumentStart(const Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const Mark& mark, Anchor anchor) override { Add(Make(DataNode::Kind::Null, mark), anchor); }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    void OnAlias(const Mark& mark, Anchor anchor) override {
        // Add records an anchor only once its list or map is closed, so an alias inside that very
        // value finds nothing here.
        if (!_anchors.contains(anchor))
            Make(DataNode::Kind::Null, mark).Fail("a value cannot hold itself");
        Add(_anchors[anchor], YAML::NullAnchor);
    }

    void OnScalar(const Mark& mark, const std::string&, Anchor anchor, const std::string& text) override {
        DataNode scalar = Make(DataNode::Kind::Scalar, mark);
        scalar._text = text;
        Add(std::move(scalar), anchor);
    }

    void OnSequenceStart(const Mark& mark, const std::string&, Anchor anchor, Style) override {
        _open.push_back({Make(DataNode::Kind::List, mark), anchor});
    }

    void OnMapStart(const Mark& mark, const std::string&, Anchor anchor, Style) override {
        _open.push_back({Make(DataNode::Kind::Map, mark), anchor});
    }

    DataNode Make(DataNode::Kind kind, const Mark& mark) const {
        DataNode node;
        node._kind = kind;
        node._file = _file;
        // The parser counts lines from 0.
        node._line = mark.line + 1;
        return node;
    }

    void Close() {
        // Popped before Add runs, because Add puts the value into whatever is on top, which must
        // be the parent.
        Open closed = std::move(_open.back());
        _open.pop_back();
        // Earlier bases win over later ones: {b: 4} with bases {a: 1} and {a: 2, b: 3} becomes {b:
        // 4, a: 1}.
        for (const DataNode& base : closed.Merged) {
            for (const DataNode& value : base) {
                if (!closed.Value.Has(value._key))
                    closed.Value._items.push_back(value);
            }
        }
        Add(std::move(closed.Value), closed.Name);
    }

    void Add(DataNode value, Anchor anchor) {
        // The copy has to be taken before the value is moved away below.
        if (anchor != YAML::NullAnchor)
            _anchors[anchor] = value;
        if (_open.empty())
            _root = std::move(value);
        else if (_open.back().Value.IsList())
            _open.back().Value._items.push_back(std::move(value));
        else if (!_open.back().Key)
            _open.back().Key = std::move(value);
        else
            AddToMap(_open.back(), std::move(value));
    }

    static void AddToMap(Open& map, DataNode value) {
        const DataNode key = *std::exchange(map.Key, std::nullopt);
        if (key.Text() == "<<") {
            for (const DataNode& base : value.OneOrMany())
                map.Merged.push_back(base);
            return;
        }
        if (map.Value.Has(key._text))
            key.Fail(fmt::format("\"{}\" is given twice", key._text));
        value._key = key._text;
        // A nested block begins on a line after its key; errors point at the key instead. For an
        // alias this also replaces the line of the anchored value.
        value._line = key._line;
        map.Value._items.push_back(std::move(value));
    }

    std::shared_ptr<const std::string> _file;
    std::vector<Open> _open;
    std::map<Anchor, DataNode> _anchors;
    DataNode _root;
};

DataNode DataNode::Parse(std::string_view yaml, std::string fileName) {
    return DataParser(std::move(fileName)).Parse(yaml);
}
