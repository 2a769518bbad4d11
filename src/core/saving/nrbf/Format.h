#pragma once

#include "core/saving/ItemState.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The part of MS-NRBF that a save uses, under the names that the format gives it.
namespace tiptoe::nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they lie");

using ObjectId = std::int32_t;

constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;
/// The kind of a `BinaryArray` that has one dimension and starts at index 0.
constexpr std::uint8_t kSingleArray = 0;

/// A string's length is written seven bits a byte, lowest first; the top bit says that more follow.
constexpr int kLengthBitsPerByte = 7;
constexpr std::uint8_t kLengthContinues = 0x80;

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
};

enum class BinaryType : std::uint8_t { Primitive = 0, String = 1, Object = 2, SystemClass = 3, Class = 4 };

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Char = 3,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    Single = 11,
    UInt32 = 15,
    UInt64 = 16,
};

/// Every class that a save may name.
enum class ClassKind { Dictionary, Comparer, KeyValuePair, SaveData, ItemState, VeskItemState };

template <class Slot>
constexpr ClassKind kSlotKind = ClassKind::ItemState;
template <>
inline constexpr ClassKind kSlotKind<Vesk::ItemState> = ClassKind::VeskItemState;

struct MemberLayout {
    std::string_view name;
    /// A `Primitive` member is always an Int32.
    BinaryType type;
    /// The declared class of a `SystemClass` or `Class` member.
    std::string className{};
};

struct ClassLayout {
    ClassKind kind;
    std::string name;
    /// `SystemClass` for the standard library's classes, `Class` for the game's own.
    BinaryType type;
    std::vector<MemberLayout> members;
};

/// The library that the game's own classes are said to come from.
constexpr std::string_view kGameLibrary = "Tiptoe, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// An empty dictionary leaves out its last member, "KeyValuePairs".
constexpr std::size_t kEmptyDictionaryMembers = 3;

const ClassLayout& LayoutOf(ClassKind kind);

/// The class of that name, whatever libraries and versions its type arguments are said to come from.
const ClassLayout* FindLayout(std::string_view name);

}  // namespace tiptoe::nrbf
