#pragma once

#include <span>

#include "engine/base/Ref.h"
#include "engine/describe/TypeInfo.h"

namespace tiptoe {

/// A described value found by its path, for clips, tweens and scripts. Find it once; using it allocates nothing.
/// Once its owner is destroyed it reads as missing and writing does nothing.
class Member {
public:
    Member() = default;

    /// A path from a component: "volume", "color.a", "headBob.BobHeight", "wayPoints.3", "wayPoints.count", or on
    /// through a reference, "agent.speed".
    static Member Find(Component& component, std::string_view path);
    /// A path from an object: one of its own properties ("position.y", "active"), or a component's type and a path
    /// from there ("Light.intensity").
    static Member Find(Object& object, std::string_view path);

    explicit operator bool() const { return type && owner; }
    const ValueType& GetType() const { return *type; }

    /// How many floats it is made of; 0 if it is not numeric.
    int Channels() const { return channel >= 0 ? 1 : type->channels; }
    void GetFloats(float* out) const;
    void SetFloats(const float* in) const;

    std::string Print() const;
    void Read(const Node& node, Reader& reader) const;

private:
    using Steps = std::span<const std::string_view>;
    static Member Enter(Tracked& owner, void* address, const TypeInfo& info, Steps steps);
    Member Follow(Steps steps) const;
    void* Fetch() const;
    void Store() const;

    Ref<Tracked> owner;
    const ValueType* type = nullptr;
    /// The value; for a property, a copy that Fetch and Store keep in step.
    void* value = nullptr;
    const FieldInfo* property = nullptr;
    void* propertyOwner = nullptr;
    std::shared_ptr<void> copy;
    int channel = -1;
};

}  // namespace tiptoe
