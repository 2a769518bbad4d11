/*
 * Parses a stream into a flat map of objects by id, leaving references as ids for a later pass.
 * Read handles the header and then one top-level record after another; an object written inside
 * another is read by recursion and put into the same map. Class descriptions and library ids are
 * remembered, because later records refer back to them. Depth, element count and memory are
 * limited, and sizes that the stream claims are charged before space is set aside for them.
 */
#include "core/saving/nrbf/Graph.h"

#include "core/saving/nrbf/Bytes.h"
#include "core/saving/nrbf/Nrbf.h"

#include <fmt/format.h>

#include <set>
#include <span>

namespace tiptoe::nrbf {
namespace {

/// Dictionary, pairs, pair, record, slots, slot, string: a save nests no deeper.
constexpr int kMaxDepth = 7;

/// What the graph may take in memory: so much for each byte of the stream, and a little more for the smallest saves.
/// A save's own records take far less, since each object the graph holds is larger in the stream too.
constexpr std::size_t kMemoryPerStreamByte = 8, kMemoryForAnyStream = 1 << 20;
/// An object of the graph in its map, with the map's own pointers.
constexpr std::size_t kNodeMemory = sizeof(std::pair<const ObjectId, Node>) + 4 * sizeof(void*);

/// A class as a stream declared it.
struct DeclaredClass {
    ClassKind kind;
    // Points into the static table of layouts, so copies of this struct are cheap and stay valid.
    // It may cover fewer members than the layout has.
    std::span<const MemberLayout> members;
};

class GraphReader {
public:
    // For a stream of 1,000 bytes this allows 1,000 array elements and 8,000 + 1,048,576 bytes of
    // memory.
    explicit GraphReader(std::string_view stream)
        : in(stream), elements(stream.size()), memory(stream.size() * kMemoryPerStreamByte + kMemoryForAnyStream) {}

    Graph Read() {
        ReadHeader();
        for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord()) ReadObject(type, 1);
        if (in.Remaining() != 0) throw FormatError("There is more after the end of the stream");
        // The graph is moved out, so a reader serves for one call.
        return std::move(graph);
    }

private:
    void ReadHeader() {
        if (in.Read<RecordType>() != RecordType::SerializedStreamHeader) throw FormatError("Not an object stream");
        graph.root = in.Read<ObjectId>();
        in.Read<ObjectId>();  // remoting headers, which a save has none of
        // The two reads happen in the order of the stream, major version first.
        if (in.Read<std::int32_t>() != kMajorVersion || in.Read<std::int32_t>() != kMinorVersion) {
            throw FormatError("Unknown version of the stream format");
        }
    }

    /// Libraries are declared just before whichever record first needs them.
    RecordType NextRecord() {
        // Callers get the first record that is not a library. A library's name is read only to
        // step past it; its id is what later records are checked against.
        auto type = in.Read<RecordType>();
        for (; type == RecordType::BinaryLibrary; type = in.Read<RecordType>()) {
            libraries.insert(in.Read<ObjectId>());
            in.ReadString();
        }
        return type;
    }

    ObjectId ReadObject(RecordType type, int depth) {
        // Top-level records start at depth 1 and each object written inside another adds one, so
        // this also bounds the recursion.
        if (depth > kMaxDepth) throw FormatError("Objects are nested too deeply");
        const auto id = in.Read<ObjectId>();
        memory.Spend(kNodeMemory);
        Node node = ReadNode(type, id, depth);
        // An object enters the map after those written inside it. The id is tested here, once the
        // whole object has been read.
        if (!graph.nodes.emplace(id, std::move(node)).second) throw FormatError("Two objects have the same id");
        return id;
    }

    Node ReadNode(RecordType type, ObjectId id, int depth) {
        switch (type) {
            case RecordType::BinaryObjectString: {
                // The view still points into the stream, so the length is charged before the
                // string is copied.
                const std::string_view text = in.ReadString();
                memory.Spend(text.size());
                return {.value = std::string(text)};
            }
            case RecordType::ArraySinglePrimitive: return {.value = ReadFloats()};
            case RecordType::BinaryArray: return ReadArray(depth);
            case RecordType::SystemClassWithMembersAndTypes:
                // The description comes first in the record and the member values follow, so
                // DeclareClass has to run before ReadInstance.
                return ReadInstance(DeclareClass(id, BinaryType::SystemClass), depth);
            case RecordType::ClassWithMembersAndTypes: return ReadInstance(DeclareClass(id, BinaryType::Class), depth);
            // This record has no description of its own: it names the id of an earlier object
            // whose class it shares.
            case RecordType::ClassWithId: return ReadInstance(EarlierClass(in.Read<ObjectId>()), depth);
            default: throw FormatError(fmt::format("Unexpected record of type {}", static_cast<int>(type)));
        }
    }

    Link ReadLink(RecordType type, int depth) {
        if (type == RecordType::ObjectNull) return {};
        if (type == RecordType::MemberPrimitiveTyped) return {.value = ReadPrimitive(in.Read<PrimitiveType>())};
        // The id is not looked up yet, since its object may come later in the stream.
        if (type == RecordType::MemberReference) return {.target = in.Read<ObjectId>()};
        // Another record is an object written in place. It goes into the map like the rest, and
        // the link keeps its id.
        return {.target = ReadObject(type, depth + 1)};
    }

    StoredValue ReadPrimitive(PrimitiveType type) {
        switch (type) {
            // Any byte other than zero counts as true.
            case PrimitiveType::Boolean: return in.Read<std::uint8_t>() != 0;
            case PrimitiveType::Char: return in.ReadChar();
            case PrimitiveType::Int16: return in.Read<std::int16_t>();
            case PrimitiveType::Int32: return in.Read<std::int32_t>();
            case PrimitiveType::UInt32: return in.Read<std::uint32_t>();
            case PrimitiveType::Int64: return in.Read<std::int64_t>();
            case PrimitiveType::UInt64: return in.Read<std::uint64_t>();
            case PrimitiveType::Single: return in.Read<float>();
            case PrimitiveType::Double: return in.Read<double>();
        }
        // The type is a raw byte from the stream, so it may match none of the enumerators.
        throw FormatError("A primitive of a type that no save holds");
    }

    SharedArray<float> ReadFloats() {
        const std::size_t length = in.ReadCount();
        if (in.Read<PrimitiveType>() != PrimitiveType::Single) throw FormatError("An array that no save holds");
        // Elements are charged first, which keeps the length within the stream's size before it is
        // multiplied. A stream of 100 bytes that claims a million floats stops here, before the
        // vector is made.
        elements.Spend(length);
        memory.Spend(length * sizeof(float));
        auto numbers = std::make_shared<std::vector<float>>(length);
        for (float& number : *numbers) number = in.Read<float>();
        return numbers;
    }

    Node ReadArray(int depth) {
        // The kind byte is followed by the number of dimensions, which has to be 1.
        if (in.Read<std::uint8_t>() != kSingleArray || in.ReadCount() != 1)
            throw FormatError("An array is not a plain row");
        const std::size_t length = in.ReadCount();
        const auto elementType = in.Read<BinaryType>();
        // The class name must have a layout of the same type as the elements, so only arrays of
        // known classes get past this.
        Node array{Node::Shape::Array, ReadClassName(elementType).kind};
        if (elementType == BinaryType::Class) ReadLibraryId();

        elements.Spend(length);
        memory.Spend(length * sizeof(Link));
        // One record may stand for many nulls, so the loop counts links and not records. With a
        // length of 27, one object and a run of 26 nulls fill the row.
        while (array.links.size() < length) {
            const RecordType type = NextRecord();
            if (type != RecordType::ObjectNullMultiple256 && type != RecordType::ObjectNullMultiple) {
                array.links.push_back(ReadLink(type, depth));
                continue;
            }
            const std::size_t nulls = type == RecordType::ObjectNullMultiple ? in.ReadCount() : in.Read<std::uint8_t>();
            // Comparing with the room that is left, before resizing, keeps a run from growing the
            // array past its charged length.
            if (nulls > length - array.links.size()) throw FormatError("An array has more elements than its length");
            array.links.resize(array.links.size() + nulls);
        }
        return array;
    }

    Node ReadInstance(DeclaredClass declared, int depth) {
        Node instance{Node::Shape::Instance, declared.kind};
        memory.Spend(declared.members.size() * sizeof(Link));
        for (const MemberLayout& member : declared.members) {
            if (member.type == BinaryType::Primitive) {
                // Primitive members lie in the stream as bare numbers, without a record type in
                // front, so NextRecord must not be called for them.
                instance.links.push_back({.value = in.Read<std::int32_t>()});
            } else {
                // Runs of nulls are accepted in arrays only; as a member, such a record is refused
                // by ReadNode.
                instance.links.push_back(ReadLink(NextRecord(), depth));
            }
        }
        return instance;
    }

    DeclaredClass DeclareClass(ObjectId id, BinaryType type) {
        const ClassLayout& layout = ReadClassName(type);
        // Whatever differs from the expected layout is refused, which lets later code index
        // members by position.
        const auto require = [&layout](bool holds) {
            if (!holds) throw FormatError(fmt::format("Unexpected members in {}", layout.name));
        };
        const std::size_t count = in.ReadCount();
        require(count == layout.members.size() ||
                (layout.kind == ClassKind::Dictionary && count == kEmptyDictionaryMembers));

        // For an empty dictionary this drops "KeyValuePairs", so its instances are read with three
        // members.
        const auto members = std::span(layout.members).first(count);
        // The stream lists all names, then all types, then the details of each type, so these
        // loops cannot be merged.
        for (const MemberLayout& member : members) require(in.ReadString() == member.name);
        for (const MemberLayout& member : members) require(in.Read<BinaryType>() == member.type);
        for (const MemberLayout& member : members) {
            if (member.type == BinaryType::Primitive) require(in.Read<PrimitiveType>() == PrimitiveType::Int32);
            // What a member is declared as builds nothing; the class of the object in it is checked.
            if (!member.className.empty()) in.ReadString();
            if (member.type == BinaryType::Class) ReadLibraryId();
        }
        if (type == BinaryType::Class) ReadLibraryId();
        // The class is filed before the instance's members are read, so an object nested in them
        // can already refer to it.
        return classes[id] = {layout.kind, members};
    }

    DeclaredClass EarlierClass(ObjectId id) const {
        const auto found = classes.find(id);
        if (found == classes.end()) throw FormatError("An object of a class that was never described");
        return found->second;
    }

    const ClassLayout& ReadClassName(BinaryType type) {
        const ClassLayout* layout = FindLayout(in.ReadString());
        // The type must match too, so a game class cannot pass as a system class or the other way
        // round.
        if (!layout || layout->type != type) throw FormatError("A class that no save holds");
        return *layout;
    }

    void ReadLibraryId() {
        // Libraries are collected by NextRecord, so the declaration has to come before the record
        // that uses its id.
        if (!libraries.contains(in.Read<ObjectId>())) throw FormatError("A class of a library that was never named");
    }

    ByteReader in;
    /// All arrays together may have one element for each byte of the stream.
    Allowance elements;
    Allowance memory;
    Graph graph;
    std::map<ObjectId, DeclaredClass> classes;
    std::set<ObjectId> libraries;
};

}  // namespace

void Allowance::Spend(std::size_t amount) {
    // Testing before subtracting keeps the unsigned remainder from wrapping round. Spending
    // exactly what is left is allowed.
    if (amount > left) throw FormatError("The stream claims more than its size allows");
    left -= amount;
}

// Strings and numbers are copied out, so the graph does not depend on the stream's bytes
// afterwards.
Graph ReadGraph(std::string_view stream) { return GraphReader(stream).Read(); }

}  // namespace tiptoe::nrbf
