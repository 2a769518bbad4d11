/*
 * Fills parameters into content nodes and works out the `if`, `for` and splice forms that lists
 * and maps may hold. BindParameters makes the parameter list from declared defaults and given
 * values; Substitute then walks a node, and calls itself through the list, map and text functions.
 * Evaluate computes the placeholders found in text. The result is a new node, and the parameters
 * are not changed: loops work on a copy with their variable added at the end.
 */
#include "engine/assets/Parameters.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/describe/Codec.h"

namespace tiptoe {
namespace {

constexpr std::string_view kSplice = "$...";
constexpr int kMostRepeats = 10'000;

// The cast matters because isalnum is undefined for negative values, which a char outside ASCII
// may have.
bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

/// The length of the `$name`, `$name.x` or `$(expression)` that the text starts with; 0 for a plain dollar sign.
size_t PlaceholderLength(std::string_view text) {
    if (text.starts_with("$(")) {
        int depth = 0;
        for (size_t i = 1; i < text.size(); ++i) {
            // Counts brackets to find the matching one: "$(a*(b+1)) m" gives 10. If none closes,
            // the whole text is taken, and Evaluate reports the missing bracket.
            depth += (text[i] == '(') - (text[i] == ')');
            if (depth == 0) return i + 1;
        }
        return text.size();
    }
    // A name must begin with a letter, so "$5" stays as written.
    if (text.size() < 2 || !std::isalpha(static_cast<unsigned char>(text[1]))) return 0;
    // A dot belongs to the name only when a name character follows it. In "see $name." the full
    // stop is left to the sentence.
    const auto isNameAt = [text](size_t i) { return i < text.size() && IsNameCharacter(text[i]); };
    size_t end = 1;
    while (isNameAt(end) || (isNameAt(end + 1) && text[end] == '.')) ++end;
    return end;
}

/// A text that is one placeholder becomes the value itself, whatever its shape.
Node SubstituteText(std::string_view text, const Parameters& parameters, const Source& where) {
    if (text.starts_with('$') && PlaceholderLength(text) == text.size())
        return Evaluate(text.substr(1), parameters, where);
    std::string result;
    for (size_t dollar; (dollar = text.find('$')) != text.npos;) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar);
        const size_t length = PlaceholderLength(text);
        // Inside a longer text a value is inserted as text, so its shape is lost.
        result += length ? Evaluate(text.substr(1, length - 1), parameters, where).Text() : "$";
        // Two dollar signs give one and are both skipped, so "$$name" comes out as "$name" without
        // being looked up.
        text.remove_prefix(length ? length : text.starts_with("$$") ? 2 : 1);
    }
    return Node::MakeText(result.append(text), where);
}

bool IsLeftOut(const Node& node, const Parameters& parameters) {
    const Node* condition = node.Find("if");
    return condition && !IsTrue(Substitute(*condition, parameters));
}

/// What a `for` variable runs through: a list's items, or 0 up to a count.
std::vector<Node> LoopValues(const Node& range) {
    // Anything but text is taken by its items, so a null range gives no repeats.
    if (!range.IsText()) return range.Items();
    std::vector<Node> values;
    const int count = Reader().Read<int>(range);
    if (count > kMostRepeats) Reader().Expected(range, fmt::format("at most {} repeats", kMostRepeats));
    // A count of 3 gives 0, 1 and 2. A negative count gives nothing, and so does one above the
    // limit, rather than being cut short.
    for (int i = 0; i < count && count <= kMostRepeats; ++i)
        values.push_back(Node::MakeText(std::to_string(i), range.Where()));
    return values;
}

void AppendRepeated(const Node& body, std::span<const Node::Entry> loops, const Parameters& parameters,
                    std::vector<Node>& items) {
    // With the loops used up, the body is added once. Its `if` is tested here, where the loop
    // variables have their values, so single repeats can be left out.
    if (loops.empty()) {
        if (!IsLeftOut(body, parameters)) items.push_back(Substitute(body, parameters));
        return;
    }
    Parameters inner = parameters;
    inner.push_back(loops.front());
    // The range is filled in with the outer variables, so an inner loop may depend on an outer
    // one: {row: 3, col: $row} gives the pairs 1 0, 2 0 and 2 1.
    for (const Node& value : LoopValues(Substitute(loops.front().value, parameters))) {
        inner.back().value = value;
        AppendRepeated(body, loops.subspan(1), inner, items);
    }
}

Node SubstituteList(const Node& list, const Parameters& parameters) {
    std::vector<Node> items;
    items.reserve(list.Items().size());
    for (const Node& item : list.Items()) {
        // The rest of the text is an expression whose items are put into this list one by one; a
        // null adds nothing.
        if (item.Text().starts_with(kSplice)) {
            const Node spliced = Evaluate(item.Text().substr(kSplice.size()), parameters, item.Where());
            if (!spliced.IsList() && !spliced.IsNull()) Reader().Expected(spliced, "a list");
            items.insert(items.end(), spliced.Items().begin(), spliced.Items().end());
            continue;
        }
        const Node& loops = item["for"];
        if (!loops.IsMap() && !loops.IsNull()) Reader().Expected(loops, "{name: count} or {name: [values]}");
        // An item without a `for` has no loops and takes the same path, which adds it at most
        // once.
        AppendRepeated(item.Without("for"), loops.Entries(), parameters, items);
    }
    return Node::MakeList(std::move(items), list.Where());
}

Node SubstituteMap(const Node& map, const Parameters& parameters) {
    std::vector<Node::Entry> entries;
    entries.reserve(map.Entries().size());
    for (const auto& [key, value] : map.Entries()) {
        // A map's `if` is tested by the list or map that holds it, so here the key is just
        // dropped.
        if (key == "if" || IsLeftOut(value, parameters)) continue;
        Node filled = Substitute(value, parameters);
        // A parameter without a value leaves the field at its default.
        if (filled.IsNull() && !value.IsNull()) continue;
        const bool isPlain = key.find('$') == key.npos;
        entries.push_back({isPlain ? key : SubstituteText(key, parameters, value.Where()).Text(), std::move(filled)});
    }
    return Node::MakeMap(std::move(entries), map.Where());
}

}  // namespace

Parameters BindParameters(const Node& declared, const Node& given) {
    if (!given.IsMap() && !given.IsNull()) Reader().Expected(given, "a map of parameters");
    Parameters parameters;
    std::vector<std::string_view> known;
    for (const auto& [name, fallback] : declared.Entries()) {
        const Node* value = given.Find(name);
        // A default is filled in with the parameters bound so far, so it may use those declared
        // before it. With w: 2 and h: $(w*2) declared and w given as 5, h becomes 10. Given values
        // are taken as they are.
        parameters.push_back({name, value ? *value : Substitute(fallback, parameters)});
        known.push_back(name);
    }
    for (const auto& [name, value] : given.Entries()) {
        // Undeclared parameters are reported and not bound.
        if (declared.Find(name)) continue;
        ReportMistake(value.Where(),
                      fmt::format("no parameter \"{}\"; expected one of {}", name, fmt::join(known, ", ")));
    }
    return parameters;
}

Node Substitute(const Node& node, const Parameters& parameters) {
    if (node.IsList()) return SubstituteList(node, parameters);
    if (node.IsMap()) return SubstituteMap(node, parameters);
    return node.Text().find('$') == std::string::npos ? node : SubstituteText(node.Text(), parameters, node.Where());
}

bool IsTrue(const Node& node) {
    // A map is true even when empty, a list when it has items, and null is false.
    if (!node.IsText()) return node.IsMap() || !node.Items().empty();
    // Zero is compared as a number, so "0.0" is false as well. A word that is no number differs
    // from 0.0 and is true, even "no".
    return !node.Text().empty() && node.Text() != "false" && node.Text() != "none" && ParseNumber(node.Text()) != 0.0;
}

}  // namespace tiptoe
