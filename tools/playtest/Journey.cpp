/*
 * Walks the player along a planned way, one pilot step per frame, until he arrives, the plan says
 * it is done, or it fails. Each round may ask for a new way, drops the points behind him, and
 * looks for an obstacle or a stall before it steps. Trouble goes to GetPast, which tries a detour
 * first and then a door. The way and the least distance left are shared by all of this: whoever
 * changes the way resets that distance, or the stall check would compare two different ways.
 */
#include "Journey.h"

#include "Failure.h"

namespace tiptoe::playtest {
namespace {

// Metres from a point at which it counts as passed, and from the goal at which he has arrived.
constexpr float kPassed = 0.15f, kArrived = 0.06f;
/// He looks at the point this many ahead, so that he turns before a corner.
constexpr size_t kGazeAhead = 3;
constexpr float kGoalMoved = 0.75f;
/// No frame of walking or being shoved covers this much.
constexpr float kTeleport = 1;

// He must come 2 cm nearer within 0.6 s, which is 36 frames, or he counts as stalled.
constexpr float kGain = 0.02f, kStallSeconds = 0.6f;
constexpr float kFeeler = 0.12f;
constexpr int kMostAttempts = 12;
constexpr float kTroubleRadius = 2.5f;
/// From its hinge, a door cannot touch him beyond this.
constexpr float kDoorSweep = 1.4f;
/// Something counts as at rest after this long without moving.
constexpr float kRestSeconds = 0.15f, kLongestWait = 3;

}  // namespace

void Journey::Walk() {
    Replan();
    for (const float deadline = Time::RealNow() + plan.seconds; !plan.isDone();) {
        if (const std::string_view why = pilot.WhyFrozen(); !why.empty()) throw Failure("{}", why);
        if (Time::RealNow() > deadline) Fail(fmt::format("still under way after {} s", plan.seconds));
        if (Distance(plan.goal(), plannedGoal) > kGoalMoved) Replan();
        DropPassedPoints();
        if (HasArrived()) return;

        const Collider* obstacle = Obstacle(Heading());
        // A moving obstacle is dealt with at once, before he walks into it; anything else only
        // after he has stalled.
        if ((plan.copes && obstacle && obstacle->IsMoving()) || IsStalled()) GetPast(obstacle);

        const Vec3 before = pilot.Feet();
        pilot.Step(Gaze(), Heading());
        // A long jump in one frame means that the game has moved him, so the way no longer starts
        // where he is.
        if (pilot.WhyFrozen().empty() && Distance(before, pilot.Feet()) > kTeleport && !plan.isDone()) {
            Fail("the game has put him somewhere else");
        }
    }
}

void Journey::Replan() {
    plannedGoal = plan.goal();
    way = plan.findWay();
    leastRemaining = kInfinity;
}

void Journey::DropPassedPoints() {
    // A point also goes when the next one is nearer, so that he does not turn back for one he was
    // shoved past. The last point stays, which Heading and Gaze rely on.
    const auto distanceTo = [&](size_t i) { return Length(Flat(way[i] - pilot.Feet())); };
    while (way.size() > 1 && (distanceTo(0) < kPassed || distanceTo(1) < distanceTo(0))) way.pop_front();
}

bool Journey::HasArrived() const { return way.size() <= 2 && Remaining() < kArrived + pilot.StoppingDistance(); }

Vec3 Journey::Heading() const { return Normalized(Flat(way.front() - pilot.Feet())); }

Vec3 Journey::Gaze() const {
    const Vec3 ahead = Flat(way[std::min(kGazeAhead, way.size() - 1)] - pilot.Feet());
    // With the point ahead nearer than 0.3 m its direction would swing about, so he gets no gaze,
    // and Step then leaves the head alone.
    return Length(ahead) > 2 * kPassed ? ahead : Vec3(0);
}

float Journey::Remaining() const {
    float length = 0;
    Vec3 from = pilot.Feet();
    // Each leg starts where the last one ended: points 1 m and 3 m ahead in a line give 1 + 2 = 3
    // m.
    for (const Vec3& point : way) length += Length(Flat(point - std::exchange(from, point)));
    return length;
}

bool Journey::IsStalled() {
    // Small gains add up, because the least distance moves only when beaten by 2 cm. Shuffling to
    // and fro is no gain.
    if (Remaining() < leastRemaining - kGain) {
        leastRemaining = Remaining();
        framesWithoutGain = 0;
    }
    return ++framesWithoutGain > Game::FramesIn(kStallSeconds);
}

const Collider* Journey::Obstacle(Vec3 heading) const {
    const CharacterController& capsule = pilot.Capsule();
    const float radius = capsule.Radius();
    // First at the head, then with the sphere's underside at step height, so that a step he can
    // climb is no obstacle.
    for (const float height : {capsule.Height() - radius, capsule.stepOffset + radius}) {
        const auto hit = Physics::SphereCast(pilot.Feet() + kUp * height, radius, heading,
                                             std::min(kFeeler, Remaining()), pilot.SolidLayers(), Triggers::Ignore);
        if (hit) return hit->collider;
    }
    return nullptr;
}

void Journey::GetPast(const Collider* obstacle) {
    const std::string name = obstacle ? obstacle->Owner().Path() : "something low or beside him";
    if (!plan.copes) Fail("stuck at " + name);
    // Attempts are counted per place: 2.5 m further on he starts afresh.
    if (Distance(pilot.Feet(), troubleSpot) > kTroubleRadius) {
        troubleSpot = pilot.Feet();
        attempts = doorsUsed = 0;
    }
    if (++attempts > kMostAttempts) Fail("cannot get past " + name);
    leastRemaining = kInfinity;
    // FindDetour puts its way into `way`; only when it has none is a door tried.
    if (FindDetour(pilot, way)) return;

    Object* door = obstacle && obstacle->IsMoving() ? &obstacle->Owner() : DoorNearby();
    if (!door) Fail("stuck at " + name);
    // If using it has not helped, it has swept him into a corner: keep out of its way this time.
    if (doorsUsed++ > 0) BackAwayFrom(*door);
    Use(door);
    Replan();
}

Object* Journey::DoorNearby() const {
    std::vector<Collider*> found;
    // The sphere grows by 12 cm at a time, so what it meets first is the nearest to within that
    // much.
    for (float reach = kFeeler; reach < kDoorSweep; reach += kFeeler) {
        Physics::OverlapSphere(found, pilot.Eyes(), reach, pilot.SolidLayers(), Triggers::Ignore);
        for (const Collider* collider : found) {
            if (collider->IsMoving() && collider != &pilot.Capsule()) return &collider->Owner();
        }
    }
    return nullptr;
}

void Journey::BackAwayFrom(const Object& door) {
    const Vec3 hinge = door.Position();
    const Vec3 aim = AimPoint(door, pilot.Eyes());
    for (const Vec3& point : WayClearOf(pilot, hinge, kDoorSweep)) {
        const auto ahead = [&] { return Flat(point - pilot.Feet()); };
        for (int frame = 0; frame < Game::FramesIn(kStallSeconds) && Length(ahead()) > kPassed; ++frame) {
            pilot.Step(aim - pilot.Eyes(), ahead());
        }
    }
}

void Journey::Use(const Ref<Object>& door) {
    // It may be opening already, and in Practice a door opens for being looked at.
    const Mat4 pose = door->WorldMatrix();
    pilot.Face([&] { return AimPoint(*door, pilot.Eyes()); });
    // The pose from before the turn tells whether the door has moved meanwhile; using it then
    // could shut it again.
    if (door->WorldMatrix() == pose && pilot.Hovered() == door.Get()) pilot.Interact();
    WaitOut(door);
}

void Journey::WaitOut(const Ref<Object>& object) {
    int stillFrames = 0;
    // Nine still frames in a row count as rest; after 180 frames he goes on regardless. The object
    // may vanish during a step, so it is tested before and after.
    for (int frame = 0; frame < Game::FramesIn(kLongestWait) && stillFrames < Game::FramesIn(kRestSeconds); ++frame) {
        if (!object) return;
        const Mat4 pose = object->WorldMatrix();
        pilot.Step(Vec3(0), Vec3(0));
        stillFrames = object && object->WorldMatrix() == pose ? stillFrames + 1 : 0;
    }
}

void Journey::Fail(std::string_view why) const {
    const Vec3 feet = pilot.Feet();
    throw Failure("{}; he is at {:.2f} {:.2f} {:.2f}, {:.1f} m short", why, feet.x, feet.y, feet.z, Remaining());
}

}  // namespace tiptoe::playtest
