/*
 * Moves an object over a navigation mesh to a destination. `SetDestination` plans a route, and
 * each `Step` first makes sure of the footing, then either crosses a link or walks along the
 * route. `Settle` ties the agent to the mesh again after a script has moved it or the world has
 * changed, and plans anew if it is travelling. `PutFeetAt` does the placing and notes the position
 * in `leftAt`, by which `KeepFooting` tells the agent's own moves from others'.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/NavLink.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavWorld.h"

namespace tiptoe {
namespace {

/// A script that puts the object further than this from a link takes it off the link.
constexpr float kLinkHold = 1;
/// Keeps braking from creeping up on the destination for ever.
constexpr float kSlowestApproach = 0.2f;
/// Agents start to make way this far apart, if they are on one floor.
constexpr float kSwerveDistance = 1.6f;
constexpr float kSameFloor = 1.2f;
/// Metres aside for each metre ahead. Below 1, so that every step gets nearer to the goal whoever is in the way.
constexpr float kSharpestSwerve = 0.6f;
/// The last stretch is walked straight, so that the agent ends exactly on its destination.
constexpr float kStraightFinish = 0.4f;
/// Metres up or down for each metre ahead: smooths steps into a slope.
constexpr float kSteepestRise = 1.5f;

}  // namespace

void NavAgent::Describe(Type<NavAgent>& type) {
    type.Field("speed", &NavAgent::speed).Field("acceleration", &NavAgent::acceleration);
    type.Field("angularSpeed", &NavAgent::angularSpeed).Field("stoppingDistance", &NavAgent::stoppingDistance);
    type.Field("autoBraking", &NavAgent::autoBraking).Field("radius", &NavAgent::radius);
    type.Field("baseOffset", &NavAgent::baseOffset).Field("avoidAreas", &NavAgent::avoidAreas);
    type.Property("destination", &NavAgent::Destination).Property("status", &NavAgent::Status);
    type.Property("isStopped", &NavAgent::IsStopped, &NavAgent::SetStopped);
    type.Property("velocity", &NavAgent::Velocity).Property("isOnLink", &NavAgent::IsOnLink);
    type.Property("remainingDistance", &NavAgent::RemainingDistance);
    type.Operation("SetDestination", &NavAgent::SetDestination).Operation("Warp", &NavAgent::Warp);
    type.Operation("GoTo", [](NavAgent& agent, Object& place) { agent.SetDestination(place.Position()); });
    type.Operation("ClearDestination", &NavAgent::ClearDestination);
}

void NavAgent::OnEnable() {
    NavWorld& world = PerRun<NavWorld>();
    world.Add(*this);
    // Starts from all areas on each enabling, then takes out the bits of every avoided name.
    areas = kAllAreas;
    for (const std::string& name : avoidAreas) areas &= ~world.AreaNamed(name);
}

void NavAgent::OnDisable() {
    PerRun<NavWorld>().Remove(*this);
    ClearDestination();
    stopped = onLink = false;
    mesh.reset();
    // No real position equals infinity, so the next `KeepFooting` is sure to settle.
    leftAt = Vec3(kInfinity);
}

void NavAgent::OnCheckContent() {
    if (IsRunning() && !KeepFooting()) Mistake("expected the NavAgent to stand on walkable floor of a NavSurface");
}

void NavAgent::SetDestination(Vec3 point) {
    // Asking again for the same point on the way costs nothing, so a script may do it every frame.
    // After arrival the same point starts a new trip.
    if (!IsRunning() || !IsFinite(point) || (travelling && destination == point)) return;
    destination = point;
    travelling = true;
    // `Plan` needs a mesh. Without footing the destination is kept, and `Settle` plans once there
    // is floor.
    if (KeepFooting()) Plan();
}

void NavAgent::ClearDestination() {
    destination.reset();
    travelling = false;
    velocity = Vec3(0);
    route.ClearGoal();
}

float NavAgent::RemainingDistance() const {
    if (!travelling || !mesh) return 0;
    std::array<Vec3, NavRoute::kMaxCorners> buffer;
    return LengthThrough(route.Corners(buffer)) + (onLink ? LengthThrough(linkLine) - linkCovered : 0);
}

void NavAgent::SetStopped(bool stop) {
    stopped = stop;
    if (stop) velocity = Vec3(0);
}

bool NavAgent::Warp(Vec3 point) {
    // Checked before the link is dropped, so a failed warp leaves the agent as it was.
    if (!PerRun<NavWorld>().Nearest(point, kStartReach)) return false;
    onLink = false;
    return Settle(point);
}

void NavAgent::Step(float seconds) {
    // Comes before the test of `seconds`, so that footing is kept up even in a step of no length.
    // The test in turn protects the division in `CrossLink`.
    if (!KeepFooting()) {
        velocity = Vec3(0);
    } else if (seconds <= 0) {
        return;
    } else if (onLink) {
        CrossLink(seconds);
    } else if (travelling && !stopped) {
        Walk(seconds);
    }
}

bool NavAgent::KeepFooting() {
    const Vec3 position = Owner().Position();
    if (onLink && Distance(position, leftAt) > kLinkHold && Distance(position, link.start) > kLinkHold) onLink = false;
    // An exact comparison works because `leftAt` was read back from the object after it was
    // placed.
    const bool moved = !onLink && position != leftAt;
    if (!moved && worldVersion == PerRun<NavWorld>().Refresh()) return mesh != nullptr;
    leftAt = position;
    // On a link the route goes on from the far end, so that is the place to look for floor.
    return Settle(onLink ? link.end : position - kUp * baseOffset);
}

bool NavAgent::Settle(Vec3 near) {
    NavWorld& world = PerRun<NavWorld>();
    worldVersion = world.Refresh();
    const std::optional<NavPlace> place = world.Nearest(near, kStartReach);
    mesh = place ? place->mesh : nullptr;
    if (!place) {
        // `travelling` stays set, so the trip resumes when floor is found again.
        route.ClearGoal();
        return false;
    }
    route.Reset(*mesh, place->point);
    // In mid-link only the route is renewed; the body stays on the link's line.
    if (!onLink) PutFeetAt(mesh->OnFloor(place->point.position));
    if (travelling) Plan();
    return true;
}

void NavAgent::Plan() {
    if (const std::optional<NavPoint> goal = mesh->Nearest(*destination, kGoalReach)) {
        route.SetGoal(*goal, areas);
    } else {
        route.ClearGoal();
    }
}

// One step along the route: choose direction and pace, move the route's position, then bring the
// feet after it. A leg ends at the destination or at the start of a link.
void NavAgent::Walk(float seconds) {
    const NavRoute::Heading heading = route.Look();
    if (heading.toGoal < stoppingDistance) return Arrive();

    const Vec3 direction = Normalized(Flat(heading.corner.position - route.Position()));
    const float pace = NextSpeed(direction, heading.toGoal, seconds);
    const Vec3 swerve = heading.toGoal > kStraightFinish ? Swerve(direction) : Vec3(0);
    const float stride = pace * seconds;
    // Shortened so that swerving does not speed the agent up: with a swerve of 0.6, a stride of 1
    // m becomes 0.86 ahead and 0.51 aside, still 1 m in all.
    const float ahead = stride / Length(Vec2(1, Length(swerve)));
    const bool legEnded = route.Walk(heading, ahead);
    // The end of a leg has to be hit exactly, so there is no sidestep on it.
    if (!legEnded && swerve != Vec3(0)) route.Sidestep(swerve * ahead);

    Vec3 floor = mesh->OnFloor(route.Position());
    // A stride of 0.05 m lifts or lowers the feet by at most 0.075 m; at the end of a leg they go
    // right to the floor.
    if (!legEnded) floor.y = MoveTowards(feet.y, floor.y, stride * kSteepestRise);
    PutFeetAt(floor);
    velocity = Normalized(direction + swerve) * pace;
    TurnTowards(direction, seconds);

    if (!legEnded) return;
    const std::optional<NavRoute::Crossing> crossing = route.Cross();
    crossing ? BeginLink(*crossing) : Arrive();
}

// Only the part of the velocity that points backwards is taken off: at 4 m/s a right-angled corner
// keeps 4, a full reversal keeps 4 - 4 = 0.
float NavAgent::NextSpeed(Vec3 direction, float toGoal, float seconds) const {
    // Corners are taken at full speed; turning back costs it.
    const float kept = Length(velocity) + std::min(glm::dot(velocity, direction), 0.f);
    const float pace = std::max(MoveTowards(kept, speed, acceleration * seconds), 0.f);
    if (!autoBraking || toGoal == kInfinity) return pace;
    // The highest speed from which `acceleration` can still stop in the distance left: with 8 m/s²
    // and 1 m to go, the root of 16, 4 m/s. `Walk` has already returned when the difference would
    // be negative.
    return std::min(pace, std::max(std::sqrt(2 * acceleration * (toGoal - stoppingDistance)), kSlowestApproach));
}

// Sums a push to the side for each agent in the way on the same mesh: positive is right, negative
// left.
Vec3 NavAgent::Swerve(Vec3 direction) const {
    const Vec3 right = glm::cross(kUp, direction);
    float swerve = 0;
    for (const NavAgent* other : PerRun<NavWorld>().Agents()) {
        const Vec3 offset = other->feet - feet;
        if (other == this || other->mesh != mesh || std::abs(offset.y) > kSameFloor) continue;
        const float room = radius + other->radius;
        const float ahead = glm::dot(offset, direction), aside = glm::dot(offset, right);
        // Passes over agents well behind, too far ahead, or far enough aside to walk past.
        if (ahead < -room || ahead > kSwerveDistance || std::abs(aside) >= room) continue;
        // Head-on, both keep to their right.
        const float urgency = Clamp01(3 * (1 - std::abs(aside) / room));
        // The push is full up to two thirds of the room and fades to 0 at its edge. Only an agent
        // clearly on the right sends this one left.
        swerve += aside > room / 10 ? -urgency : urgency;
    }
    return right * std::clamp(swerve, -1.f, 1.f) * kSharpestSwerve;
}

// Unlike `ClearDestination`, this keeps `destination` readable after the trip.
void NavAgent::Arrive() {
    travelling = false;
    velocity = Vec3(0);
}

void NavAgent::BeginLink(const NavRoute::Crossing& crossing) {
    const NavLink& crossed = *PerRun<NavWorld>().LinkWithId(crossing.connection);
    link.start = mesh->OnFloor(crossing.from);
    link.end = mesh->OnFloor(crossing.to);
    link.area = crossed.area;
    link.tag = crossed.Owner().Tag();
    crossed.Trace(link.start, link.end, linkLine);
    // Line and duration are kept here, so `CrossLink` need not go back to the `NavLink`.
    linkDuration = crossed.duration;
    linkCovered = 0;
    onLink = true;
}

void NavAgent::CrossLink(float seconds) {
    // A stopped agent waits at the start of a link, but once under way it finishes the crossing.
    if (stopped && linkCovered == 0) return;
    const float length = LengthThrough(linkLine);
    // A duration sets the pace: 6 m in 2 s is 3 m/s, whatever `speed` says. Without one the agent
    // crosses at its own speed.
    linkCovered += (linkDuration > 0 ? length / linkDuration : speed) * seconds;
    const Vec3 before = feet;
    PutFeetAt(PointAlong(linkLine, linkCovered));
    TurnTowards(Normalized(Flat(link.end - link.start)), seconds);
    onLink = linkCovered < length;
    velocity = onLink ? (feet - before) / seconds : Vec3(0);
}

void NavAgent::TurnTowards(Vec3 direction, float seconds) {
    // Without a direction there is nothing to face, as on a link that goes straight up; the
    // rotation is then left alone.
    if (angularSpeed <= 0 || direction == Vec3(0)) return;
    Owner().SetRotation(RotateTowards(Owner().Rotation(), LookRotation(direction), angularSpeed * seconds));
}

void NavAgent::PutFeetAt(Vec3 point) {
    feet = point;
    Owner().SetPosition(point + kUp * baseOffset);
    // Read back rather than computed, or rounding in the object's transform could pass for a move
    // by a script.
    leftAt = Owner().Position();
}

}  // namespace tiptoe
