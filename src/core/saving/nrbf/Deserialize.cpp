/*
 * Turns a stream into the dictionary of records in two passes. ReadGraph first collects the
 * objects by id, then the builder walks from the root through pairs, records and data, checking at
 * each step that the object found has the expected shape and class. Objects that are referred to
 * more than once become one shared record or array, while strings are copied and charged to an
 * allowance.
 */
#include "core/saving/nrbf/Graph.h"
#include "core/saving/nrbf/Nrbf.h"

namespace tiptoe::nrbf {
namespace {

/// A string is copied for each reference to it. Saves stay far below this many copied bytes per byte of stream.
constexpr std::size_t kTextPerStreamByte = 8, kTextForAnyStream = 1 << 20;

bool IsNull(const Link& link) { return !link.target && std::holds_alternative<std::monostate>(link.value); }

/// Follows the references from the root. Every step expects another class, so it cannot go round in circles.
class DictionaryBuilder {
public:
    // A stream of 1,000 bytes may have 8,000 + 1,048,576 bytes of text copied out of it.
    explicit DictionaryBuilder(std::string_view stream)
        : graph(ReadGraph(stream)), text(stream.size() * kTextPerStreamByte + kTextForAnyStream) {}

    SaveDictionary Build() {
        // The enumerators here and below are positions in the member lists of MakeLayouts, so the
        // two must change together.
        enum { version, comparer, hashSize, keyValuePairs };
        const auto& members = Follow({graph.root}, Node::Shape::Instance, ClassKind::Dictionary).links;
        Follow(members[comparer], Node::Shape::Instance, ClassKind::Comparer);

        SaveDictionary dictionary;
        // A hash size of zero marks an empty dictionary, whose pairs may be absent, so this must
        // come before they are touched. The get cannot fail, since a Primitive member is read as
        // an Int32.
        if (std::get<std::int32_t>(members[hashSize].value) == 0) return dictionary;
        // With three members, index 3 would lie past the end of the list.
        if (members.size() == kEmptyDictionaryMembers) throw FormatError("The dictionary's entries are missing");
        for (const Link& link : Follow(members[keyValuePairs], Node::Shape::Array, ClassKind::KeyValuePair).links) {
            AddPair(dictionary, Follow(link, Node::Shape::Instance, ClassKind::KeyValuePair));
        }
        return dictionary;
    }

private:
    void AddPair(SaveDictionary& dictionary, const Node& pair) {
        enum { key, value };
        const std::string guid = TextAt(pair.links[key]);
        // TextAt gives an empty string for null too, so the link itself is asked whether the key
        // is missing.
        if (IsNull(pair.links[key]) || dictionary.Find(guid)) throw FormatError("A key is missing or repeated");
        dictionary.Set(guid, RecordAt(pair.links[value]));
    }

    std::shared_ptr<const SaveData> RecordAt(const Link& link) {
        enum { fieldName, data };
        const Node& node = Follow(link, Node::Shape::Instance, ClassKind::SaveData);
        // Records are keyed by the node's address, which stays put because the graph is const. Two
        // pairs that refer to one record therefore share one SaveData.
        auto& record = records[&node];
        if (!record) record = std::make_shared<SaveData>(TextAt(node.links[fieldName]), DataAt(node.links[data]));
        return record;
    }

    StoredValue DataAt(const Link& link) {
        // A primitive or null lies in the link itself.
        if (!link.target) return link.value;
        const Node& node = Target(link);
        if (std::holds_alternative<std::string>(node.value)) return TextAt(link);
        // What remains here is an array of floats. Copying the value copies its shared pointer, so
        // two records that refer to the array keep sharing it.
        if (node.shape == Node::Shape::Value) return node.value;

        // Slot arrays are converted once per node; a second reference gets the same array, not an
        // equal copy.
        const auto [slots, isNew] = slotArrays.try_emplace(&node);
        if (!isNew) return slots->second;
        if (node.kind == ClassKind::VeskItemState) return slots->second = SlotsAt<Vesk::ItemState>(link);
        // Any other node ends up here as well, and Follow refuses it unless it is an array of
        // ItemState.
        return slots->second = SlotsAt<ItemState>(link);
    }

    template <class Slot>
    SharedArray<Slot> SlotsAt(const Link& link) {
        enum { id, itemGuid, usageCount };
        auto slots = std::make_shared<std::vector<Slot>>();
        for (const Link& element : Follow(link, Node::Shape::Array, kSlotKind<Slot>).links) {
            Slot& slot = slots->emplace_back();
            // A null element still takes up a default slot, so the slots after it keep their
            // index.
            if (IsNull(element)) continue;
            const auto& members = Follow(element, Node::Shape::Instance, kSlotKind<Slot>).links;
            slot.Id = TextAt(members[id]);
            slot.ItemGuid = TextAt(members[itemGuid]);
            slot.UsageCount = std::get<std::int32_t>(members[usageCount].value);
        }
        return slots;
    }

    std::string TextAt(const Link& link) {
        if (IsNull(link)) return {};
        const auto* found = std::get_if<std::string>(&Target(link).value);
        if (!found) throw FormatError("Another object stands where a text belongs");
        // The size is charged before the copy is made, so a long string with many references is
        // stopped in time.
        text.Spend(found->size());
        return *found;
    }

    const Node& Follow(const Link& link, Node::Shape shape, ClassKind kind) const {
        const Node& node = Target(link);
        if (node.shape != shape || node.kind != kind) {
            throw FormatError("Another object stands in the place of " + LayoutOf(kind).name);
        }
        return node;
    }

    const Node& Target(const Link& link) const {
        // A link without a target and an id that no object has both end in the same error.
        const auto found = link.target ? graph.nodes.find(*link.target) : graph.nodes.end();
        if (found == graph.nodes.end()) throw FormatError("An object is missing");
        return found->second;
    }

    const Graph graph;
    Allowance text;
    std::map<const Node*, std::shared_ptr<const SaveData>> records;
    std::map<const Node*, StoredValue> slotArrays;
};

}  // namespace

SaveDictionary Deserialize(std::string_view stream) {
    // The size is checked before anything is parsed or allocated.
    if (stream.size() > kMostStreamBytes) throw FormatError("The stream is larger than any save");
    return DictionaryBuilder(stream).Build();
}

}  // namespace tiptoe::nrbf
