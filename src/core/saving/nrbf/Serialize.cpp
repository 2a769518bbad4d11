/*
 * Turns a save dictionary into one binary stream of linked records. Write emits the header and the
 * root dictionary, then drains a queue of postponed bodies; running one body may queue more, so
 * the graph comes out level by level. ReferOnce decides whether an object is new, Refer hands out
 * its id and queues its body, and BeginClass and BeginArray write what precedes the values. Ids
 * come from one counter shared by objects, strings, pairs and the library, so the order of calls
 * decides the numbers in the stream.
 */
#include "core/saving/nrbf/Bytes.h"
#include "core/saving/nrbf/Format.h"
#include "core/saving/nrbf/Nrbf.h"

#include <functional>
#include <map>
#include <queue>
#include <span>

namespace tiptoe::nrbf {
namespace {

constexpr ObjectId kNoHeader = -1;

/// Readers take the bucket count as a hint and expect a prime.
std::size_t BucketCount(std::size_t entries) {
    // An empty dictionary has no buckets. Otherwise the search starts at 3 or more and climbs to
    // the next prime: 8 is even, 9 divides by 3, 10 is even, so 8 entries give 11.
    if (entries == 0) return 0;
    std::size_t buckets = std::max<std::size_t>(entries, 3);
    for (std::size_t divisor = 2; divisor * divisor <= buckets; ++divisor) {
        if (buckets % divisor != 0) continue;
        ++buckets;
        // The loop's increment makes this 2 again, so the raised candidate is tested from the
        // smallest divisor.
        divisor = 1;
    }
    return buckets;
}

/// Writes the graph breadth first: strings and pairs where they occur, everything else later, behind a reference.
class GraphWriter {
public:
    std::string Write(const SaveDictionary& dictionary) {
        const ObjectId root = nextId++;
        out.Write(RecordType::SerializedStreamHeader, root, kNoHeader, kMajorVersion, kMinorVersion);
        WriteDictionary(root, dictionary.Entries());
        // The pop comes after the call, so the running body stays alive while it pushes others
        // behind itself. MessageEnd has to wait until the queue is empty, because a reader stops
        // there.
        for (; !pending.empty(); pending.pop()) pending.front()();
        out.Write(RecordType::MessageEnd);
        return out.Finish();
    }

private:
    using Body = std::function<void(ObjectId)>;
    using Entries = std::span<const SaveDictionary::Entry>;

    void WriteDictionary(ObjectId id, Entries entries) {
        ClassLayout layout = LayoutOf(ClassKind::Dictionary);
        // Without entries no reference to a pair array is written below, so the description must
        // announce fewer members. The number of members and the values that follow have to agree.
        if (entries.empty()) layout.members.resize(kEmptyDictionaryMembers);
        BeginClass(id, layout);
        out.WriteCount(entries.size());
        // The comparer consists of its class description alone; no values follow it.
        Refer([this](ObjectId comparer) { BeginClass(comparer, LayoutOf(ClassKind::Comparer)); });
        out.WriteCount(BucketCount(entries.size()));
        if (!entries.empty()) Refer([this, entries](ObjectId pairs) { WritePairs(pairs, entries); });
    }

    // In a save with distinct keys and records the root is 1, the comparer 2 and this array 3. The
    // first pair is then -4, the library 5, its key 6 and its record 7; the second pair is -8, and
    // its description points back at -4.
    void WritePairs(ObjectId id, Entries entries) {
        BeginArray(id, ClassKind::KeyValuePair, entries.size());
        for (const auto& entry : entries) {
            // A pair is a value type: nothing may refer to it, which a negative id says.
            BeginClass(-nextId++, LayoutOf(ClassKind::KeyValuePair));
            WriteValue(entry.key);
            const SaveData* record = entry.value.get();
            // The body runs after this loop has ended and holds a bare pointer, so the dictionary
            // must keep its records unchanged until Write returns.
            ReferOnce(objectIds[record], [this, record](ObjectId recordId) {
                BeginClass(recordId, LayoutOf(ClassKind::SaveData));
                WriteValue(record->FieldName);
                std::visit([this](const auto& value) { WriteValue(value); }, record->Data);
            });
        }
    }

    void WriteValue(std::monostate) { out.Write(RecordType::ObjectNull); }
    void WriteValue(bool value) { WritePrimitive(PrimitiveType::Boolean, value); }
    void WriteValue(std::int16_t value) { WritePrimitive(PrimitiveType::Int16, value); }
    void WriteValue(std::int32_t value) { WritePrimitive(PrimitiveType::Int32, value); }
    void WriteValue(std::uint32_t value) { WritePrimitive(PrimitiveType::UInt32, value); }
    void WriteValue(std::int64_t value) { WritePrimitive(PrimitiveType::Int64, value); }
    void WriteValue(std::uint64_t value) { WritePrimitive(PrimitiveType::UInt64, value); }
    void WriteValue(float value) { WritePrimitive(PrimitiveType::Single, value); }
    void WriteValue(double value) { WritePrimitive(PrimitiveType::Double, value); }

    void WriteValue(char16_t letter) {
        out.Write(RecordType::MemberPrimitiveTyped, PrimitiveType::Char);
        out.WriteChar(letter);
    }

    void WriteValue(const std::string& text) {
        // A new entry starts at 0, which is no valid id because counting starts at 1. Equal texts
        // share one string record, whether they are keys, field names or values.
        ObjectId& id = stringIds[text];
        if (id != 0) return out.Write(RecordType::MemberReference, id);
        id = nextId++;
        out.Write(RecordType::BinaryObjectString, id);
        out.WriteString(text);
    }

    template <class T>
    void WriteValue(const SharedArray<T>& array) {
        if (!array) return WriteValue(std::monostate{});
        // Arrays are told apart by address, not by content: two records that hold the same array
        // refer to one object, while equal but separate arrays are written twice.
        ReferOnce(objectIds[array.get()], [this, array](ObjectId id) { WriteArray(id, *array); });
    }

    template <class T>
    void WritePrimitive(PrimitiveType type, T value) {
        out.Write(RecordType::MemberPrimitiveTyped, type, value);
    }

    // Numbers follow one another without a record each, since the element type is given once up
    // front. Being no template, this overload is preferred to the one for slots.
    void WriteArray(ObjectId id, const std::vector<float>& numbers) {
        out.Write(RecordType::ArraySinglePrimitive, id);
        out.WriteCount(numbers.size());
        out.Write(PrimitiveType::Single);
        for (const float number : numbers) out.Write(number);
    }

    template <class Slot>
    void WriteArray(ObjectId id, const std::vector<Slot>& slots) {
        BeginArray(id, kSlotKind<Slot>, slots.size());
        for (const ItemState& slot : slots) {
            // Slots are matched by kind and content, so equal slots of one kind become one object
            // with several references to it. The body keeps a reference into the array, which
            // therefore has to outlive the queue.
            ReferOnce(slotIds[{kSlotKind<Slot>, slot}], [this, &slot](ObjectId slotId) {
                BeginClass(slotId, LayoutOf(kSlotKind<Slot>));
                WriteValue(slot.Id);
                WriteValue(slot.ItemGuid);
                // Written bare, without a record or type before it, because the class description
                // has already declared this member's type.
                out.Write(slot.UsageCount);
            });
        }
    }

    /// Writes a reference now and the object itself when its turn comes.
    ObjectId Refer(Body body) {
        const ObjectId id = nextId++;
        out.Write(RecordType::MemberReference, id);
        // The id is fixed here, so references written before the body runs already carry the right
        // number.
        pending.push([body = std::move(body), id] { body(id); });
        return id;
    }

    /// `id` is 0 for an object not met before.
    void ReferOnce(ObjectId& id, Body body) {
        if (id != 0) return out.Write(RecordType::MemberReference, id);
        // Set while the body is still waiting, so that a second mention in the meantime becomes a
        // plain reference instead of another copy.
        id = Refer(std::move(body));
    }

    void BeginArray(ObjectId id, ClassKind elementKind, std::size_t length) {
        constexpr std::int32_t rank = 1;
        const ClassLayout& element = LayoutOf(elementKind);
        out.Write(RecordType::BinaryArray, id, kSingleArray, rank);
        out.WriteCount(length);
        out.Write(element.type);
        WriteTypeDetails(element.type, element.name);
    }

    /// The first object of a class describes it; later ones point at that one.
    void BeginClass(ObjectId id, const ClassLayout& layout) {
        // try_emplace leaves an existing entry alone, so the map keeps the id of the first object
        // of each kind.
        const auto [first, isFirst] = firstOfClass.try_emplace(layout.kind, id);
        if (!isFirst) return out.Write(RecordType::ClassWithId, id, first->second);

        // A pair is the first thing to name one of the game's classes.
        if (layout.kind == ClassKind::KeyValuePair) WriteLibrary();
        const bool isOwn = layout.type == BinaryType::Class;
        out.Write(isOwn ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes, id);
        out.WriteString(layout.name);
        out.WriteCount(layout.members.size());
        // Names, types and type details are three complete lists, one after the other, so these
        // loops cannot be merged into one.
        for (const MemberLayout& member : layout.members) out.WriteString(member.name);
        for (const MemberLayout& member : layout.members) out.Write(member.type);
        for (const MemberLayout& member : layout.members) WriteTypeDetails(member.type, member.className);
        if (isOwn) out.Write(libraryId);
    }

    void WriteTypeDetails(BinaryType type, std::string_view className) {
        // A primitive member is always declared as Int32 here; a layout with another primitive
        // type would need its own type code.
        if (type == BinaryType::Primitive) out.Write(PrimitiveType::Int32);
        if (type == BinaryType::SystemClass || type == BinaryType::Class) out.WriteString(className);
        if (type == BinaryType::Class) out.Write(libraryId);
    }

    void WriteLibrary() {
        libraryId = nextId++;
        out.Write(RecordType::BinaryLibrary, libraryId);
        out.WriteString(kGameLibrary);
    }

    ByteWriter out;
    ObjectId nextId = 1;
    // Stays 0 until the first pair is described. Records and slot arrays are queued only after
    // that, so they find the real id.
    ObjectId libraryId = 0;
    std::queue<std::function<void()>> pending;
    std::map<ClassKind, ObjectId> firstOfClass;
    std::map<const void*, ObjectId> objectIds;
    // The keys are views into the texts passed to WriteValue, which must stay in place as long as
    // the writer is in use.
    std::map<std::string_view, ObjectId> stringIds;
    std::map<std::pair<ClassKind, ItemState>, ObjectId> slotIds;
};

}  // namespace

// A fresh writer for each call, so ids start at 1 again and no reference can point into an earlier
// stream.
std::string Serialize(const SaveDictionary& dictionary) { return GraphWriter().Write(dictionary); }

}  // namespace tiptoe::nrbf
