/*
 * Holds content as a tree of null, text, list and map nodes. A Node is a handle on shared Data;
 * Merged and Without build new maps and leave the old ones as they were. Whatever is absent reads
 * as null, so lookups can be chained without checks. ReportMistake ties a message to a place in
 * the content and passes on each distinct one once per run.
 */
#include "engine/describe/Node.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Fault.h"
#include "engine/base/PerRun.h"

namespace tiptoe {
namespace {

struct MistakeRecord {
    std::vector<std::string> lines;
};

}  // namespace

// The Make functions fill just the member that fits the kind. The rest stay empty, so Items() of a
// text is an empty list, and codecs may ask for it without checking the kind.
struct Node::Data {
    Kind kind = Kind::Null;
    Source source;
    std::string text;
    std::vector<Node> items;
    std::vector<Entry> entries;
};

std::string Source::ToString() const { return file ? fmt::format("{}:{}", *file, line) : "(made in code)"; }

Node::Node(Data&& data) : data(std::make_shared<Data>(std::move(data))) {}

Node Node::MakeNull(Source source) { return Node(Data{.source = std::move(source)}); }

Node Node::MakeText(std::string text, Source source) {
    return Node(Data{.kind = Kind::Text, .source = std::move(source), .text = std::move(text)});
}

Node Node::MakeList(std::vector<Node> items, Source source) {
    return Node(Data{.kind = Kind::List, .source = std::move(source), .items = std::move(items)});
}

Node Node::MakeMap(std::vector<Entry> entries, Source source) {
    return Node(Data{.kind = Kind::Map, .source = std::move(source), .entries = std::move(entries)});
}

// Lets a Node without data answer as a null one with no source.
const Node::Data& Node::Get() const {
    static const Data nothing;
    return data ? *data : nothing;
}

Node::Kind Node::GetKind() const { return Get().kind; }
const std::string& Node::Text() const { return Get().text; }
const std::vector<Node>& Node::Items() const { return Get().items; }
const std::vector<Node::Entry>& Node::Entries() const { return Get().entries; }
const Source& Node::Where() const { return Get().source; }

// Searches in written order, so the first of two equal keys wins. A node that is no map has no
// entries and gives null. The pointer lives as long as the Data it points into.
const Node* Node::Find(std::string_view key) const {
    const auto found = std::ranges::find(Entries(), key, &Entry::key);
    return found == Entries().end() ? nullptr : &found->value;
}

// Gives a shared null node for a missing key, so node["a"]["b"] works even without an "a". Use
// Find to tell a missing key from one set to null.
const Node& Node::operator[](std::string_view key) const {
    static const Node nothing;
    const Node* found = Find(key);
    return found ? *found : nothing;
}

std::string Node::Summary() const {
    switch (GetKind()) {
        case Kind::Text: return fmt::format("\"{}\"", Text());
        case Kind::List: return fmt::format("a list of {}", Items().size());
        case Kind::Map: return "a map";
        default: return "nothing";
    }
}

// Maps are merged key by key, and anything else is replaced whole, lists included. {a: 1, b: {c:
// 2}} with {b: {d: 3}, e: 4} over it gives {a: 1, b: {c: 2, d: 3}, e: 4}. A null in over replaces
// as well.
Node Node::Merged(const Node& over) const {
    if (!IsMap() || !over.IsMap()) return over;
    std::vector<Entry> entries = Entries();
    for (const Entry& entry : over.Entries()) {
        const auto same = std::ranges::find(entries, entry.key, &Entry::key);
        if (same == entries.end()) {
            entries.push_back(entry);
        } else {
            same->value = same->value.Merged(entry.value);
        }
    }
    // The merged map counts as written where over is, while its entries keep their own places.
    return MakeMap(std::move(entries), over.Where());
}

Node Node::Without(std::string_view key) const {
    // Returning early also keeps a text or list what it is, as MakeMap below would turn it into a
    // map.
    if (!Find(key)) return *this;
    std::vector<Entry> entries = Entries();
    std::erase_if(entries, [key](const Entry& entry) { return entry.key == key; });
    return MakeMap(std::move(entries), Where());
}

void ReportMistake(const Source& where, std::string_view message) {
    auto& lines = PerRun<MistakeRecord>().lines;
    std::string line = fmt::format("{}: {}", where.ToString(), message);
    // The place is part of the compared line, so the same message from elsewhere is reported too.
    if (std::ranges::find(lines, line) != lines.end()) return;
    lines.push_back(std::move(line));
    Faults::Report(where.ToString(), message);
}

// The live list, not a copy: later mistakes appear in it.
const std::vector<std::string>& Mistakes() { return PerRun<MistakeRecord>().lines; }

}  // namespace tiptoe
