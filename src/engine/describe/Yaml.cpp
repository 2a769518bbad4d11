#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/base/Strings.h"
#include "engine/describe/Node.h"
#include "engine/ui/text/Characters.h"

namespace tiptoe {
namespace {

/// Aliases may bring in this many nodes in all in one file, so that a few lines cannot grow into millions. It bounds
/// them as `for` bounds its repeats.
constexpr size_t kMostAliasedNodes = 100'000;

/// Builds Nodes straight from the parser's events, which keeps every line number and shows duplicate keys.
class NodeBuilder : public YAML::EventHandler {
public:
    explicit NodeBuilder(std::string fileName) : file(std::make_shared<const std::string>(std::move(fileName))) {}

    Source At(const YAML::Mark& mark) const { return {file, mark.line + 1}; }
    const Node& Result() const { return result; }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Node::MakeNull(At(mark)), anchor); }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        if (IsUtf8(text)) return Add(Node::MakeText(text, At(mark)), anchor);
        ReportMistake(At(mark), "a text that is not UTF-8");
        Add(Node::MakeText(ToUtf8(ToCharacters(text)), At(mark)), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto found = anchors.find(anchor);
        if (found == anchors.end()) {
            ReportMistake(At(mark), "an alias inside its own anchor");
            return Add(Node(), YAML::NullAnchor);
        }
        const auto& [node, size] = found->second;
        aliased += size;
        if (aliased <= kMostAliasedNodes) return Add(node, YAML::NullAnchor, size);
        ReportMistake(At(mark), fmt::format("aliases that repeat more than {} nodes in all", kMostAliasedNodes));
        Add(Node::MakeNull(At(mark)), YAML::NullAnchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({At(mark), anchor});
    }

    void OnSequenceEnd() override {
        Collection list = Close();
        Add(Node::MakeList(std::move(list.nodes), list.source), list.anchor, list.size);
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({At(mark), anchor});
    }

    void OnMapEnd() override {
        const Collection map = Close();
        std::vector<Node::Entry> entries;
        for (size_t i = 0; i + 1 < map.nodes.size(); i += 2) {
            const Node &key = map.nodes[i], &value = map.nodes[i + 1];
            if (!key.IsText()) {
                ReportMistake(key.Where(), fmt::format("expected a key, found {}", key.Summary()));
            } else if (std::ranges::find(entries, key.Text(), &Node::Entry::key) != entries.end()) {
                ReportMistake(key.Where(), fmt::format("duplicate key \"{}\"", key.Text()));
            } else {
                // The parser places a missing value on the following line.
                entries.push_back({key.Text(), value.IsNull() ? Node::MakeNull(key.Where()) : value});
            }
        }
        Add(Node::MakeMap(std::move(entries), map.source), map.anchor, map.size);
    }

private:
    /// A list, or a map as keys and values in turn.
    struct Collection {
        Source source;
        YAML::anchor_t anchor;
        std::vector<Node> nodes;
        /// How many nodes it holds with aliases expanded, itself too.
        size_t size = 1;
    };

    Collection Close() {
        Collection closed = std::move(open.back());
        open.pop_back();
        return closed;
    }

    /// `size` counts the node's own nodes, with its aliases expanded.
    void Add(Node node, YAML::anchor_t anchor, size_t size = 1) {
        if (anchor != YAML::NullAnchor) anchors[anchor] = {node, size};
        if (!open.empty()) open.back().size += size;
        (open.empty() ? result : open.back().nodes.emplace_back()) = std::move(node);
    }

    std::shared_ptr<const std::string> file;
    std::vector<Collection> open;
    std::map<YAML::anchor_t, std::pair<Node, size_t>> anchors;
    size_t aliased = 0;
    Node result;
};

}  // namespace

Node ParseYaml(std::string_view text, std::string fileName) {
    NodeBuilder builder(std::move(fileName));
    std::istringstream stream{std::string(text)};
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        ReportMistake(builder.At(error.mark), "syntax: " + error.msg);
        return Node::MakeNull(builder.At(error.mark));
    }
    return builder.Result();
}

}  // namespace tiptoe
