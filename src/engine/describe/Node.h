#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tiptoe {

/// Where something is written in the content.
struct Source {
    std::shared_ptr<const std::string> file;
    int line = 0;

    std::string ToString() const;
};

/// A piece of a content file: nothing, a text, a list or a map. Immutable and cheap to copy.
class Node {
public:
    enum class Kind { Null, Text, List, Map };
    struct Entry;

    Node() = default;
    static Node MakeNull(Source source);
    static Node MakeText(std::string text, Source source = {});
    static Node MakeList(std::vector<Node> items, Source source = {});
    static Node MakeMap(std::vector<Entry> entries, Source source = {});

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsText() const { return GetKind() == Kind::Text; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }

    // Each is empty for a node of another kind.
    const std::string& Text() const;
    const std::vector<Node>& Items() const;
    const std::vector<Entry>& Entries() const;

    /// A map's value, or null when it has no such key.
    const Node* Find(std::string_view key) const;
    /// A map's value, or a Null node.
    const Node& operator[](std::string_view key) const;

    const Source& Where() const;
    /// A few words for an error message.
    std::string Summary() const;

    /// This map with another laid over it, maps within maps too. Anything but a map replaces what was there.
    Node Merged(const Node& over) const;
    /// This map less one key.
    Node Without(std::string_view key) const;

private:
    struct Data;
    explicit Node(Data&& data);
    const Data& Get() const;

    std::shared_ptr<const Data> data;
};

struct Node::Entry {
    std::string key;
    Node value;
};

/// Syntax errors and duplicate keys are reported as content mistakes. A text with nothing in it gives a null node that
/// has no source; one whose syntax is wrong gives a null node at the error.
Node ParseYaml(std::string_view text, std::string fileName);

/// Logs and counts a mistake in the content, once for each place and message.
void ReportMistake(const Source& where, std::string_view message);
/// The run's mistakes so far, each as "file:line: message".
const std::vector<std::string>& Mistakes();

}  // namespace tiptoe
