/*
 * Describes the saveable types and converts text, vectors and rotations to and from their stored
 * form. Saving packs components into a shared float array; loading checks type and length first
 * and throws StoredValueMismatch, so the target is assigned only from fitting data.
 */
#include "core/saving/Saveable.h"

namespace tiptoe {
namespace {

StoredValue Floats(std::initializer_list<float> numbers) { return std::make_shared<std::vector<float>>(numbers); }

// Throws for another type, a null array or too few numbers. Extra numbers are ignored: three
// floats offered to a Vec2 fill it with the first two. The result refers to the array that `data`
// holds and must not outlive it.
const std::vector<float>& AtLeast(std::size_t count, const StoredValue& data) {
    const auto& numbers = StoredForm::Exactly<SharedArray<float>>(data);
    if (!numbers || numbers->size() < count) throw StoredValueMismatch("the stored array is too short");
    return *numbers;
}

}  // namespace

void ISaveable::Describe(Type<ISaveable>& type) {
    type.Field("Guid", &ISaveable::Guid).Field("IsSave", &ISaveable::IsSave);
    // A property and not a field, so the save walk, which skips properties, passes it by.
    type.Property("IsLoaded", [](ISaveable& holder) { return holder.IsLoaded; });
}

void SaveableParameters::Describe(Type<SaveableParameters>& type) {
    using T = SaveableParameters;
    type.Field("Guid", &T::Guid).Field("Position", &T::Position).Field("Rotation", &T::Rotation);
    type.Field("IsActive", &T::IsActive).Field("IsEnabled", &T::IsEnabled);
    type.Field("IsParented", &T::IsParented).Field("WasDestroyed", &T::WasDestroyed);
}

StoredValue StoredForm::SaveData(const std::optional<std::string>& text) {
    // Absent text is stored as the empty alternative, while text of length zero stays a string, so
    // the two remain distinct after a load.
    return text ? StoredValue(*text) : StoredValue();
}

StoredValue StoredForm::SaveData(const Vec2& vector) { return Floats({vector.x, vector.y}); }

StoredValue StoredForm::SaveData(const Vec3& vector) { return Floats({vector.x, vector.y, vector.z}); }

StoredValue StoredForm::SaveData(const Quat& rotation) {
    return Floats({rotation.x, rotation.y, rotation.z, rotation.w});
}

void StoredForm::LoadData(const StoredValue& data, std::optional<std::string>& text) {
    text = std::holds_alternative<std::monostate>(data) ? std::nullopt : std::optional(Exactly<std::string>(data));
}

void StoredForm::LoadData(const StoredValue& data, Vec2& vector) {
    const auto& numbers = AtLeast(2, data);
    vector = Vec2(numbers[0], numbers[1]);
}

void StoredForm::LoadData(const StoredValue& data, Vec3& vector) {
    const auto& numbers = AtLeast(3, data);
    vector = Vec3(numbers[0], numbers[1], numbers[2]);
}

void StoredForm::LoadData(const StoredValue& data, Quat& rotation) {
    const auto& numbers = AtLeast(4, data);
    // The stored order is x, y, z, w, but the constructor takes w first: stored 0, 0, 0, 1 becomes
    // Quat(1, 0, 0, 0), no rotation. Changing either order alone would garble saved rotations.
    rotation = Quat(numbers[3], numbers[0], numbers[1], numbers[2]);
}

}  // namespace tiptoe
