/*
 * Holds the table of classes that a save may contain, with their full names and members in stream
 * order. The reader looks classes up by name with FindLayout, which ignores library details, and
 * gets from a ClassKind back to its layout with LayoutOf. The table is built on first use and
 * never changes afterwards.
 */
#include "core/saving/nrbf/Format.h"

#include <fmt/format.h>

namespace tiptoe::nrbf {
namespace {

/// In the order of `ClassKind`.
std::vector<ClassLayout> MakeLayouts() {
    using enum BinaryType;
    const std::string saveData = "Brambleton.SavingSystem.SaveData";
    const std::string key =
        "[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]";
    // The type arguments carry their own brackets and library, and are nested into the generic
    // names below.
    const std::string value = fmt::format("[{}, {}]", saveData, kGameLibrary);
    const std::string dictionary = fmt::format("System.Collections.Generic.Dictionary`2[{},{}]", key, value);
    const std::string comparer = fmt::format("System.Collections.Generic.GenericEqualityComparer`1[{}]", key);
    const std::string pair = fmt::format("System.Collections.Generic.KeyValuePair`2[{},{}]", key, value);

    // The pairs must stay last: an empty dictionary is matched against the first three members
    // only.
    const std::vector<MemberLayout> dictionaryMembers = {
        {"Version", Primitive},
        {"Comparer", SystemClass, comparer},
        {"HashSize", Primitive},
        {"KeyValuePairs", SystemClass, pair + "[]"},
    };
    // Both slot classes have the same members, so only the class name tells them apart.
    const std::vector<MemberLayout> slotMembers = {{"Id", String}, {"ItemGuid", String}, {"UsageCount", Primitive}};
    return {
        {ClassKind::Dictionary, dictionary, SystemClass, dictionaryMembers},
        {ClassKind::Comparer, comparer, SystemClass, {}},
        {ClassKind::KeyValuePair, pair, SystemClass, {{"key", String}, {"value", Class, saveData}}},
        {ClassKind::SaveData, saveData, Class, {{"FieldName", String}, {"Data", Object}}},
        {ClassKind::ItemState, "Brambleton.InventorySystem.ItemState", Class, slotMembers},
        {ClassKind::VeskItemState, "Vesk.InventorySystem.ItemState", Class, slotMembers},
    };
}

const std::vector<ClassLayout>& Layouts() {
    // The table lives until the program ends, so the references, pointers and spans that others
    // take into it stay valid.
    static const std::vector<ClassLayout> layouts = MakeLayouts();
    return layouts;
}

/// "A`1[[B, library, Version=1]]" becomes "A`1[[B]]".
std::string WithoutLibraries(std::string_view name) {
    std::string plain;
    bool inLibrary = false;
    for (const char letter : name) {
        // A comma right after a closing bracket separates two type arguments and is kept; another
        // comma starts the library part, which runs to the next closing bracket. "D`2[[K, lib],[V,
        // lib]]" becomes "D`2[[K],[V]]".
        if (letter == ',' && !plain.ends_with(']')) inLibrary = true;
        if (letter == ']') inLibrary = false;
        if (!inLibrary) plain += letter;
    }
    return plain;
}

}  // namespace

// The kind is used as an index, so a new class needs its row at the same position as its
// enumerator.
const ClassLayout& LayoutOf(ClassKind kind) { return Layouts()[static_cast<std::size_t>(kind)]; }

const ClassLayout* FindLayout(std::string_view name) {
    const std::string plain = WithoutLibraries(name);
    for (const ClassLayout& layout : Layouts()) {
        // The table's own names contain libraries too, so both sides are stripped before they are
        // compared.
        if (WithoutLibraries(layout.name) == plain) return &layout;
    }
    // The caller has to handle null, which stands for an unknown class.
    return nullptr;
}

}  // namespace tiptoe::nrbf
