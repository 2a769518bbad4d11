#pragma once

#include "characters/framework/Character.h"
#include "characters/framework/WayPoint.h"

namespace tiptoe {

/// A character outside the family, who walks between marks of his own at a speed that eases.
class Walker : public Character {
public:
    static void Describe(Type<Walker>& type);

    void TeleportTo(Object& target);
    /// The speed to ease toward, and how quickly.
    void SetPace(float speed, float acceleration);
    float DistanceTo(const WayPoint& mark) const { return Distance(Position(), mark.Position()); }

    /// He stands on a mark when he is this near.
    static constexpr float kArrivedWithin = 0.1f;

    List<Ref<WayPoint>> wayPoints;
    float currentSpeedAgent = 0, currentAcceleration = 1;

protected:
    template <class Mark>
    void TakeWayPoints() {
        if (!parentWayPoints) return;
        for (WayPoint* mark : parentWayPoints->GetAllInChildren<Mark>()) wayPoints.push_back(mark);
    }
    /// One step of the agent's speed and of the stride that the animator shows.
    void EaseMovement();

private:
    Ref<Object> parentWayPoints;
};

}  // namespace tiptoe
