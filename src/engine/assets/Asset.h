#pragma once

#include "engine/assets/Content.h"
#include "engine/base/PerRun.h"

namespace tiptoe {

/// A shared piece of content: a material, a clip, a sound. T is a record, or has a `Read`, and names its folder:
///     static constexpr std::string_view kFolder = "materials";
/// Content gives the name of an entry of that folder, or describes one in place. Using an empty asset is a fault.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    /// An asset made at run time.
    explicit Asset(std::shared_ptr<T> value, std::string name = {}) : value(std::move(value)), name(std::move(name)) {}

    T* Get() const { return value.get(); }
    const std::shared_ptr<T>& Shared() const { return value; }
    /// Empty for one described in place.
    const std::string& Name() const { return name; }
    explicit operator bool() const { return value != nullptr; }

    T& operator*() const {
        if (!value) RaiseEmpty("asset", typeid(T));
        return *value;
    }
    T* operator->() const { return &**this; }
    bool operator==(const Asset& other) const { return value == other.value; }

    void Read(const Node& node, Reader& reader);
    std::string Print() const { return value ? name : "none"; }

private:
    std::shared_ptr<T> value;
    std::string name;
};

namespace Assets {

template <class T>
struct Cache {
    NameMap<Asset<T>> loaded;
};

/// Read once in a run. Empty when the folder has no such entry.
template <class T>
Asset<T> Load(std::string_view name) {
    auto& loaded = PerRun<Cache<T>>().loaded;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;

    const auto& entries = Content::Entries(T::kFolder);
    const auto entry = entries.find(name);
    if (entry == entries.end()) return {};
    // Stored before it is read, so that assets which name each other do not recurse for ever.
    const Asset<T> asset = loaded[entry->first] = Asset<T>(std::make_shared<T>(), entry->first);
    Reader().Read(entry->second, *asset);
    return asset;
}

template <class T>
List<Asset<T>> LoadAll() {
    List<Asset<T>> all;
    for (const auto& entry : Content::Entries(T::kFolder)) all.push_back(Load<T>(entry.first));
    return all;
}

}  // namespace Assets

template <class T>
void Asset<T>::Read(const Node& node, Reader& reader) {
    if (node.IsNull()) {
        *this = {};
    } else if (node.IsText()) {
        *this = Assets::Load<T>(node.Text());
        if (!value) reader.Expected(node, std::string("the name of an entry in ").append(T::kFolder));
    } else {
        *this = Asset(std::make_shared<T>());
        reader.Read(Content::WithLikeness(T::kFolder, node), *value);
    }
}

}  // namespace tiptoe
