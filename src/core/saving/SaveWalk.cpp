#include "core/saving/SaveWalk.h"

#include <random>

#include "core/saving/Saveable.h"
#include "engine/scene/Component.h"

namespace tiptoe {
namespace {

constexpr int kDeepestLevel = 3;
constexpr std::string_view kSaveSystemName = "Brambleton.SavingSystem.SaveSystem";

/// A described record or component met on the walk.
struct Visit {
    void* address;
    const TypeInfo* type;
    std::string path;
    /// 0 for a field of the component that the walk began at.
    int level;

    ISaveable* Holder() const { return type->IsCalled("ISaveable") ? static_cast<ISaveable*>(address) : nullptr; }

    /// Null for anything but a holder or an object's parameters.
    std::string* Guid() const {
        if (type == &TypeOf<SaveableParameters>()) return &static_cast<SaveableParameters*>(address)->Guid;
        return Holder() ? &Holder()->Guid : nullptr;
    }
};

/// A class's own fields come first, then those of its bases, nearest first.
std::vector<const FieldInfo*> FieldsOf(const TypeInfo& type) {
    std::vector<const FieldInfo*> fields;
    for (const FieldInfo& field : type.fields) {
        if (!field.IsProperty()) fields.push_back(&field);
    }
    std::ranges::stable_sort(fields, {}, [&type](const FieldInfo* field) {
        return std::ranges::count_if(type.bases,
                                     [field](const TypeInfo* base) { return base->FindField(field->name); });
    });
    return fields;
}

/// Visits the records in the fields of `owner` and the targets of its references; goes into those that `enter` accepts.
template <class Enter>
void Walk(const Visit& owner, const Enter& enter) {
    if (owner.level == kDeepestLevel) return;
    for (const FieldInfo* field : FieldsOf(*owner.type)) {
        Visit visit{field->In(owner.address), nullptr, owner.path + "." + field->name, owner.level + 1};
        if (field->type->record) visit.type = &field->type->record();
        if (field->type->target) visit.address = field->type->target(visit.address, &visit.type);
        if (visit.address && visit.type && enter(visit)) Walk(visit, enter);
    }
}

Visit StartAt(Component& component, std::string path) {
    return {component.Address(), &component.GetType(), std::move(path), -1};
}

/// Not from the game's seeded generator: two runs must not draw the same one.
std::string NewGuid() {
    std::random_device random;
    const auto digits = [&random] { return random() & 0xFFFF; };
    const unsigned version = 0x4000 | digits() >> 4, variant = 0x8000 | digits() >> 2;
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", random(), digits(), version, variant, digits(),
                       random());
}

void LoadHolder(ISaveable& holder, const std::string& path, const SaveDictionary& dictionary) {
    const SaveData* record = dictionary.Find(holder.Guid);
    if (!record) {
        return Log::Error(
            "[{}.LoadObject] Tried to load a [{}] that wasn't previously saved. Mark it saveable and re-save",
            kSaveSystemName, path);
    }
    try {
        holder.Load(record->Data);
        holder.IsLoaded = true;
    } catch (const StoredValueMismatch& mismatch) {
        Log::Error("[{}.LoadObject] The record of [{}] does not fit: {}", kSaveSystemName, path, mismatch.what());
    }
}

}  // namespace

void SaveWalk::Save(Component& component, SaveDictionary& dictionary) {
    Walk(StartAt(component, component.Owner().Name()), [&dictionary](const Visit& visit) {
        std::string* guid = visit.Guid();
        if (!guid) return false;
        if (guid->empty()) *guid = NewGuid();
        ISaveable* holder = visit.Holder();
        if (holder && holder->IsSave) dictionary.Set(*guid, SaveData{visit.path, holder->Save()});
        return !holder;
    });
}

void SaveWalk::Load(Component& component, const SaveDictionary& dictionary) {
    Walk(StartAt(component, component.Owner().Name()), [&](const Visit& visit) {
        ISaveable* holder = visit.Holder();
        if (holder && holder->IsLoaded) return false;
        if (const std::string* guid = visit.Guid(); guid && guid->empty()) {
            // Content that gives a saveable no Guid, nor has it drawn from its place, can never have it loaded.
            component.Mistake(
                fmt::format("[{}.LoadObject] [{}] has no Guid assigned. WTF?!", kSaveSystemName, visit.path));
            return false;
        }
        if (holder && holder->IsSave) LoadHolder(*holder, visit.path, dictionary);
        return !holder;
    });
}

void SaveWalk::NameHolders(Component& component, const std::string& prefix) {
    Walk(StartAt(component, prefix), [](const Visit& visit) {
        std::string* guid = visit.Guid();
        if (guid && guid->empty()) *guid = visit.path;
        return guid != nullptr;
    });
}

}  // namespace tiptoe
