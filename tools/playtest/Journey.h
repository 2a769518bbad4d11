#pragma once

#include "Ways.h"

namespace tiptoe::playtest {

/// One walk to a goal, through doors and round whatever stands about. It fails, saying why, when he gets no further.
class Journey {
public:
    struct Plan {
        /// Where the goal is now; when it moves off, `findWay` is asked again.
        std::function<Vec3()> goal;
        std::function<Way()> findWay;
        /// Ends the walk early.
        std::function<bool()> isDone;
        /// Off, he opens no door and makes no detour.
        bool copes = true;
        float seconds = 120;
    };

    Journey(Pilot& pilot, Plan plan) : pilot(pilot), plan(std::move(plan)) {}
    void Walk();

private:
    void Replan();
    void DropPassedPoints();
    bool HasArrived() const;
    Vec3 Heading() const;
    Vec3 Gaze() const;
    float Remaining() const;
    bool IsStalled();
    const Collider* Obstacle(Vec3 heading) const;
    void GetPast(const Collider* obstacle);
    /// The nearest thing that moves; it may be what pens him in.
    Object* DoorNearby() const;
    void BackAwayFrom(const Object& door);
    void Use(const Ref<Object>& door);
    /// Stands until the object is at rest.
    void WaitOut(const Ref<Object>& object);
    [[noreturn]] void Fail(std::string_view why) const;

    Pilot& pilot;
    Plan plan;
    Way way;
    Vec3 plannedGoal{0};
    float leastRemaining = kInfinity;
    int framesWithoutGain = 0;
    /// Tries at getting past things, and where they began.
    int attempts = 0, doorsUsed = 0;
    Vec3 troubleSpot{0};
};

}  // namespace tiptoe::playtest
