#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class Animator;
class NavAgent;

/// A fish that swims from one tagged point to the next, and darts off when it is scared.
class AI_Fish : public Component {
public:
    static void Describe(Type<AI_Fish>& type);

    void OnStart() override;
    void OnUpdate() override;

    /// Until it next arrives somewhere.
    void Flee();

private:
    void MoveToRandomWaypoint();
    Vec3 GetRandomWaypointPosition() const;

    Ref<NavAgent> agent;
    Ref<Animator> animator;
    std::string wayPointTag = "WayPointFish";
    /// For when no tagged point lies within the radius.
    List<Ref<Object>> wayPoints;
    float radius = 5, normalSpeed = 3.5f;
    float minBaseOffset = 0.0004f, maxBaseOffset = 0.003f, minScale = 0.8f, maxScale = 1.3f;
};

/// Decides how many of the fish below it are about.
class FishController : public Component {
public:
    static void Describe(Type<FishController>& type);

    void OnStart() override;
    void SetAmountOfActiveFish(int amount);

private:
    List<Ref<AI_Fish>> fishList;
};

/// A volume that fish flee from.
class ScaryFish : public Component, public TriggerListener {
public:
    static void Describe(Type<ScaryFish>&) {}

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tiptoe
