#pragma once

#include "engine/assets/Asset.h"
#include "engine/describe/Type.h"

namespace tiptoe {

/// The component and asset types that content may name. Each folder adds its own in one function.
class TypeRegistry {
public:
    template <class... Components>
    void Add() {
        (Insert(TypeOf<Components>()), ...);
    }

    /// Has the content check load every asset of these types, also those that no scene uses.
    template <class... Ts>
    void AddAssets() {
        (AddCheck([] { Assets::LoadAll<Ts>(); }), ...);
    }

    /// Adds a step to the content check. It reports through ReportMistake.
    void AddCheck(void (*check)()) { checks.push_back(check); }

    const TypeInfo* Find(std::string_view name) const;
    const NameMap<const TypeInfo*>& All() const { return types; }
    const std::vector<void (*)()>& Checks() const { return checks; }

private:
    void Insert(const TypeInfo& type);

    NameMap<const TypeInfo*> types;
    std::vector<void (*)()> checks;
};

}  // namespace tiptoe
