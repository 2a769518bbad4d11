#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

/// A place to stand, whose first child is the point to face from there.
class WayPoint : public Component {
public:
    void OnCreate() override {
        nameWaypoint = Owner().Name();
        wayPointTransform = Owner();
        lookAtTransform = Owner().Children()[0];
    }

    Vec3 Position() const { return Owner().Position(); }

    std::string nameWaypoint;
    Ref<Object> wayPointTransform, lookAtTransform;
};

// Each character's marks are a type of their own, so that a search finds only those.
class WayPointPlayer : public WayPoint {};
class WayPointZavaru : public WayPoint {};
class WayPointFishman : public WayPoint {};
class WayPointVavi : public WayPoint {};
class WayPointRadu : public WayPoint {};

}  // namespace tiptoe
