#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

/// A random one of the objects with that tag within the radius; null when there is none.
Object* PickNearWithTag(std::string_view tag, Vec3 center, float radius);

/// Picks one of the objects tagged "WayPoint" near its own.
class AIGetRandomPoint : public Component {
public:
    static void Describe(Type<AIGetRandomPoint>& type);

    /// The origin when none is near.
    Vec3 GetRandomPoint() const;

private:
    float radiusGetRandomPoint = 20;
};

}  // namespace tiptoe
