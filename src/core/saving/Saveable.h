#pragma once

#include <optional>

#include "core/saving/StoredValue.h"
#include "engine/base/Event.h"
#include "engine/describe/Type.h"

namespace tiptoe {

/// A stored value that does not fit the holder it was offered to.
struct StoredValueMismatch : Fault {
    using Fault::Fault;
};

/// A value holder as the save walk sees it. Holders derive from nothing else, so each begins with this part.
class ISaveable {
public:
    static void Describe(Type<ISaveable>& type);

    ISaveable() = default;
    ISaveable(ISaveable&&) = default;
    virtual ~ISaveable() = default;

    virtual StoredValue Save() = 0;
    /// Throws `StoredValueMismatch`, and then changes nothing.
    virtual void Load(const StoredValue& value) = 0;

    /// The key of its record: from content, or drawn by the first save that finds it empty.
    std::string Guid;
    bool IsSave = true;
    /// Set by the load walk.
    bool IsLoaded = false;
    /// The moment for the owner to bring the value up to date.
    Event<> OnBeforeDataSaved;
    Event<> OnAfterDataSaved;
};

/// Between a holder's value and its stored form. Numbers keep their exact type, vectors and rotations become arrays
/// of floats, and text and arrays may be nothing.
namespace StoredForm {

template <class T>
const T& Exactly(const StoredValue& data) {
    if (!std::holds_alternative<T>(data)) throw StoredValueMismatch("the stored value has another type");
    return std::get<T>(data);
}

template <class T>
StoredValue SaveData(const T& value) {
    return value;
}
StoredValue SaveData(const std::optional<std::string>& text);
StoredValue SaveData(const Vec2& vector);
StoredValue SaveData(const Vec3& vector);
StoredValue SaveData(const Quat& rotation);

template <class T>
void LoadData(const StoredValue& data, T& value) {
    value = Exactly<T>(data);
}
template <class T>
void LoadData(const StoredValue& data, SharedArray<T>& array) {
    array = std::holds_alternative<std::monostate>(data) ? nullptr : Exactly<SharedArray<T>>(data);
}
void LoadData(const StoredValue& data, std::optional<std::string>& text);
void LoadData(const StoredValue& data, Vec2& vector);
void LoadData(const StoredValue& data, Vec3& vector);
void LoadData(const StoredValue& data, Quat& rotation);

}  // namespace StoredForm

/// Keeps one value of a `SaveableStagelet` across a save and a load.
/// Content gives the plain value, or `{Guid: ..., Value: ..., IsSave: ...}`.
template <class T>
class SaveableBase final : public ISaveable {
public:
    static void Describe(Type<SaveableBase>& type) {
        type.template Base<ISaveable>();
        if constexpr (kIsInContent) type.Field("Value", &SaveableBase::Value);
    }

    SaveableBase() = default;
    explicit SaveableBase(T value) : Value(std::move(value)) {}
    operator const T&() const { return Value; }

    StoredValue Save() override {
        OnBeforeDataSaved.Raise();
        StoredValue data = StoredForm::SaveData(Value);
        OnAfterDataSaved.Raise();
        return data;
    }

    void Load(const StoredValue& value) override {
        StoredForm::LoadData(value, Value);
        OnDataLoaded.Raise(Value);
    }

    void Read(const Node& node, Reader& reader) {
        if constexpr (kIsInContent) {
            if (!node.IsMap()) return reader.Read(node, Value);
        }
        TypeOf<SaveableBase>().Read(this, node, reader);
    }

    std::string Print() const {
        if constexpr (kIsInContent) return Codec<T>::Print(Value);
        return Guid;
    }

    T Value{};
    Event<const T&> OnDataLoaded;

private:
    /// Arrays are filled by their owners.
    static constexpr bool kIsInContent = !requires { typename T::element_type; };
};

using SaveableBoolean = SaveableBase<bool>;
using SaveableChar = SaveableBase<char16_t>;
using SaveableShort = SaveableBase<std::int16_t>;
using SaveableInt = SaveableBase<std::int32_t>;
using SaveableUInt = SaveableBase<std::uint32_t>;
using SaveableLong = SaveableBase<std::int64_t>;
using SaveableULong = SaveableBase<std::uint64_t>;
using SaveableFloat = SaveableBase<float>;
using SaveableDouble = SaveableBase<double>;
using SaveableVector2 = SaveableBase<Vec2>;
using SaveableVector3 = SaveableBase<Vec3>;
using SaveableQuaternion = SaveableBase<Quat>;
using SaveableString = SaveableBase<std::optional<std::string>>;
template <class T>
using SaveableArray = SaveableBase<SharedArray<T>>;
/// A list is stored as an array.
template <class T>
using SaveableList = SaveableArray<T>;

template <int size>
glm::vec<size, float> operator*(const SaveableBase<glm::vec<size, float>>& vector, float factor) {
    return vector.Value * factor;
}
template <int size>
glm::vec<size, float> operator*(float factor, const SaveableBase<glm::vec<size, float>>& vector) {
    return vector * factor;
}
inline Vec3 operator*(const SaveableQuaternion& rotation, Vec3 vector) { return rotation.Value * vector; }

/// The saved state of one scene object. Its own `Guid` has no record: it is what the inventory knows an item by.
struct SaveableParameters {
    static void Describe(Type<SaveableParameters>& type);

    std::string Guid;
    SaveableVector3 Position;
    SaveableQuaternion Rotation;
    SaveableBoolean IsActive, IsEnabled, IsParented, WasDestroyed;
};

}  // namespace tiptoe
