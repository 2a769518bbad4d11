/*
 * Ties C++ types to content: the compiler picks a Codec<T> by type, and containers pass their
 * elements back through the Reader to the codecs of those. MakeValueType then wraps a codec in
 * plain functions on void pointers, so that code such as Member can handle a value knowing only
 * its address and its ValueType. The enum name tables are built at compile time and serve reading
 * and printing alike.
 */
#pragma once

// How each kind of field is read from content and printed. Numbers, text, enums, vectors, colours, curves, lists,
// maps, optionals, references and records work as they are. Any other type takes part by having
//     void Read(const Node&, Reader&);      and, if it likes,      std::string Print() const;
// A record is a type with a `Describe`; it may add `void AfterRead(const Node&, Reader&)` to check or finish itself.

#include <array>
#include <limits>
#include <optional>
#include <span>
#include <utility>

#include "engine/base/List.h"
#include "engine/base/Ref.h"
#include "engine/describe/TypeInfo.h"
#include "engine/math/Curve.h"

namespace tiptoe {

template <class T>
class Type;
template <class T>
const TypeInfo& TypeOf();
template <class T>
const ValueType& ValueTypeOf();

// Holds if T::Describe accepts a Type<T>&. The class may stay incomplete here, as only a reference
// to it is used.
template <class T>
concept Described = requires(Type<T>& type) {
    T::Describe(type);
};

// The fallback for types without a specialisation. A type's own Read wins over its Describe, and
// AfterRead comes last so that it sees the fields already read.
template <class T>
struct Codec {
    static void Read(T& value, const Node& node, Reader& reader) {
        if constexpr (requires { value.Read(node, reader); }) {
            value.Read(node, reader);
        } else {
            static_assert(Described<T>, "a field's type needs a Describe or a Read");
            TypeOf<T>().Read(&value, node, reader);
            if constexpr (requires { value.AfterRead(node, reader); }) value.AfterRead(node, reader);
        }
    }
    static std::string Print(const T& value) {
        // A type without a Print shows its type name, not its contents.
        if constexpr (requires { value.Print(); }) return value.Print();
        return NameOfType(typeid(T));
    }
};

namespace detail {

bool ReadNumber(const Node& node, Reader& reader, bool whole, double min, double max, double& number);
std::string PrintNumber(double number, bool single);
void ReadFloats(const Node& node, Reader& reader, std::span<float> floats);
std::string PrintFloats(std::span<const float> floats);
bool ReadEnum(const Node& node, Reader& reader, std::span<const std::string_view> names, int& index);
Tracked* ReadReference(const Node& node, Reader& reader, const std::type_info& wanted, bool (*accepts)(Tracked*));
std::string PrintReference(Tracked* target);
void* OpenReference(Tracked* target, const TypeInfo** type);

/// The compiler spells the enumerator out in this function's name; a value without one appears as a cast.
template <auto value>
constexpr std::string_view EnumeratorName() {
    // For an enumerator the text holds something like "value = tiptoe::Mode::Loop]", which is cut
    // down to "Loop". A value without a name reads "(tiptoe::Mode)7" and leaves "Mode)7", where
    // the bracket gives it away.
    std::string_view text = __PRETTY_FUNCTION__;
    text = text.substr(text.find("value = "));
    text = text.substr(0, text.find_first_of(";]"));
    const std::string_view name = text.substr(text.find_last_of(": ") + 1);
    return name.find(')') == name.npos ? name : std::string_view{};
}

template <class E>
constexpr int EnumLimit() {
    // Count lies just past the table, so it cannot itself be read from content.
    if constexpr (requires { E::Count; }) return static_cast<int>(E::Count);
    return 32;
}

// Entry i belongs to the enumerator of value i, and a gap keeps its place as an empty name. That
// is why an index can be cast straight to the enum.
template <class E>
inline constexpr auto enumNames = []<int... i>(std::integer_sequence<int, i...>) {
    return std::array<std::string_view, sizeof...(i)>{EnumeratorName<static_cast<E>(i)>()...};
}
(std::make_integer_sequence<int, EnumLimit<E>()>{});

}  // namespace detail

/// The name of an `enum class` value below 32, or below the enum's own `Count`; empty if it has none.
template <class E>
std::string_view EnumName(E value) {
    // A negative value turns into a huge size_t and fails the bound check.
    const auto index = static_cast<size_t>(value);
    return index < detail::enumNames<E>.size() ? detail::enumNames<E>[index] : std::string_view{};
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    // Without the test for an empty name, one would match the first gap in the table.
    for (size_t i = 0; i < detail::enumNames<E>.size() && !name.empty(); ++i) {
        if (detail::enumNames<E>[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const Node& node, Reader& reader) {
        if (int index = 0; detail::ReadEnum(node, reader, detail::enumNames<T>, index)) value = static_cast<T>(index);
    }
    static std::string Print(T value) { return std::string(EnumName(value)); }
};

// bool is arithmetic too, but has a codec of its own for true and false.
template <class T>
requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) struct Codec<T> {
    static void Read(T& value, const Node& node, Reader& reader) {
        // Whole numbers travel as doubles, which hold them exactly up to here.
        constexpr double exact = std::is_integral_v<T> ? 9007199254740992.0 : std::numeric_limits<double>::max();
        // For a uint8_t the range is 0 to 255, so 300 is reported and the old value stays instead
        // of wrapping to 44. For 64-bit types the limit of exactness is the tighter one.
        constexpr double min = std::max(static_cast<double>(std::numeric_limits<T>::lowest()), -exact);
        constexpr double max = std::min(static_cast<double>(std::numeric_limits<T>::max()), exact);
        if (double number = 0; detail::ReadNumber(node, reader, std::is_integral_v<T>, min, max, number)) {
            value = static_cast<T>(number);
        }
    }
    static std::string Print(T value) {
        // Goes around the double, so that large whole numbers print exactly.
        if constexpr (std::is_integral_v<T>) return std::to_string(value);
        return detail::PrintNumber(static_cast<double>(value), std::is_same_v<T, float>);
    }
};

/// Written [x, y, z], or as one number for all.
template <int size>
struct Codec<glm::vec<size, float>> {
    static void Read(glm::vec<size, float>& value, const Node& node, Reader& reader) {
        // Relies on glm keeping the components side by side, starting at x.
        detail::ReadFloats(node, reader, {&value.x, size});
    }
    static std::string Print(const glm::vec<size, float>& value) { return detail::PrintFloats({&value.x, size}); }
};

// The bodies are in Codec.cpp. A full specialisation must be declared before its first use, or the
// general Codec would be chosen.
#define TIPTOE_DECLARE_CODEC(T)                                       \
    template <>                                                       \
    struct Codec<T> {                                                 \
        static void Read(T& value, const Node& node, Reader& reader); \
        static std::string Print(const T& value);                     \
    }
TIPTOE_DECLARE_CODEC(bool);
TIPTOE_DECLARE_CODEC(std::string);
TIPTOE_DECLARE_CODEC(Quat);   // Euler degrees
TIPTOE_DECLARE_CODEC(Color);  // "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a]
TIPTOE_DECLARE_CODEC(Curve);  // [[time, value], ...] or one number
TIPTOE_DECLARE_CODEC(Node);   // kept as written
#undef TIPTOE_DECLARE_CODEC

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Node& node, Reader& reader) {
        if (!node.IsList() && !node.IsNull()) return reader.Expected(node, "a list");
        // A new list rather than a resized one: elements start from their defaults, so nothing of
        // the old ones shows through where a node leaves a field out. Null gives an empty list.
        list = std::vector<T>(node.Items().size());
        for (size_t i = 0; i < list.size(); ++i) {
            // std::vector<bool> hands out proxies, which cannot bind to a bool&.
            if constexpr (std::is_same_v<T, bool>) {
                list[i] = reader.Read<bool>(node.Items()[i]);
            } else {
                reader.Read(node.Items()[i], list[i]);
            }
        }
    }
    static std::string Print(const std::vector<T>& list) {
        std::string text = "[";
        for (size_t i = 0; i < list.size(); ++i) text.append(i ? ", " : "").append(Codec<T>::Print(list[i]));
        return text + "]";
    }
};

template <class T>
struct Codec<List<T>> : Codec<std::vector<T>> {};

template <class T>
struct Codec<NameMap<T>> {
    static void Read(NameMap<T>& map, const Node& node, Reader& reader) {
        if (!node.IsMap() && !node.IsNull()) return reader.Expected(node, "a map");
        map.clear();
        // The entry is made before its value is read, so a key stays in the map even if its value
        // is refused. A repeated key is read into the same entry again.
        for (const auto& [key, value] : node.Entries()) reader.Read(value, map[key]);
    }
    static std::string Print(const NameMap<T>& map) { return std::to_string(map.size()) + " entries"; }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Node& node, Reader& reader) {
        if (node.IsNull()) return value.reset();
        // Starts from a fresh T, dropping what was held. If reading then fails, the optional is
        // still filled.
        reader.Read(node, value.emplace());
    }
    static std::string Print(const std::optional<T>& value) { return value ? Codec<T>::Print(*value) : "none"; }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& ref, const Node& node, Reader& reader) {
        // Captures nothing, so it converts to the plain function pointer that ReadReference takes,
        // and the lookup need not be a template. The static_cast below relies on this test having
        // been applied.
        const auto accepts = [](Tracked* candidate) { return dynamic_cast<T*>(candidate) != nullptr; };
        ref = static_cast<T*>(detail::ReadReference(node, reader, typeid(T), accepts));
    }
    static std::string Print(const Ref<T>& ref) { return detail::PrintReference(Tracked::Resolve(ref.GetHandle())); }
};

namespace detail {

// How many floats a value can be blended as: Vec3 gives 12 / 4 = 3, a number, bool or enum 1, and
// others 0. Quat is among the others, so it is not offered as channels.
template <class T>
constexpr int ChannelsOf() {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) return 1;
    constexpr bool floats = std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>;
    return floats || std::is_same_v<T, Color> ? sizeof(T) / sizeof(float) : 0;
}

template <class T>
void ToFloats(const void* value, float* out) {
    // A float is exact for whole numbers up to 16777216; larger ones may be rounded. The copy
    // below needs T to be nothing but floats.
    if constexpr (ChannelsOf<T>() == 1) {
        *out = static_cast<float>(*static_cast<const T*>(value));
    } else {
        __builtin_memcpy(out, value, sizeof(T));
    }
}

template <class T>
void FromFloats(void* value, const float* in) {
    // Whole kinds are rounded, not cut off: 2.6 gives 3, and a bool gets true from 0.5 but false
    // from 0.4.
    if constexpr (ChannelsOf<T>() > 1) {
        __builtin_memcpy(value, in, sizeof(T));
    } else if constexpr (std::is_floating_point_v<T>) {
        *static_cast<T*>(value) = *in;
    } else {
        *static_cast<T*>(value) = static_cast<T>(std::lround(*in));
    }
}

template <class T>
ValueType MakeValueType() {
    ValueType type{typeid(T),
                   [] {
                       // The pointer carries a deleter that knows T, so the last holder destroys
                       // the value properly through a shared_ptr<void>.
                       return std::shared_ptr<void>(
                           new T(), +[](void* value) { delete static_cast<T*>(value); });
                   },
                   [](void* value, const Node& node, Reader& reader) { reader.Read(node, *static_cast<T*>(value)); },
                   [](const void* value) { return Codec<T>::Print(*static_cast<const T*>(value)); }};
    // The first branch that fits decides, so a value is numeric, a record, a reference or a list,
    // but not two of these. A string would pass as a list of characters, hence its exclusion.
    // Adding to data() demands a real pointer, which std::vector<bool> cannot give.
    if constexpr (ChannelsOf<T>() > 0) {
        type.channels = ChannelsOf<T>();
        type.toFloats = ToFloats<T>;
        type.fromFloats = FromFloats<T>;
    } else if constexpr (Described<T>) {
        // Kept as a function and not called here, like element below. A record that holds a list
        // of its own kind could otherwise ask for this ValueType while it is still being built.
        type.record = TypeOf<T>;
    } else if constexpr (requires(T ref) { Tracked::Resolve(ref.GetHandle()); }) {
        type.target = [](const void* ref, const TypeInfo** info) {
            return OpenReference(Tracked::Resolve(static_cast<const T*>(ref)->GetHandle()), info);
        };
    } else if constexpr (!std::is_same_v<T, std::string> && requires(T list) { list.data() + list.capacity(); }) {
        type.element = ValueTypeOf<typename T::value_type>;
        type.size = [](const void* list) { return static_cast<const T*>(list)->size(); };
        // The address holds only until the list moves its storage, and the index is not checked
        // here.
        type.at = [](void* list, size_t index) -> void* { return static_cast<T*>(list)->data() + index; };
    }
    return type;
}

}  // namespace detail

// Built on first use and kept to the end of the program, so a pointer to it, as Member holds,
// stays valid.
template <class T>
const ValueType& ValueTypeOf() {
    static const ValueType type = detail::MakeValueType<T>();
    return type;
}

// The commonest kinds are compiled once.
extern template const ValueType& ValueTypeOf<bool>();
extern template const ValueType& ValueTypeOf<int>();
extern template const ValueType& ValueTypeOf<float>();
extern template const ValueType& ValueTypeOf<std::string>();
extern template const ValueType& ValueTypeOf<Vec2>();
extern template const ValueType& ValueTypeOf<Vec3>();
extern template const ValueType& ValueTypeOf<Color>();

}  // namespace tiptoe
