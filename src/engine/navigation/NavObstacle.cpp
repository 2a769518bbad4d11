/*
 * Keeps the hole that a box cuts in the mesh in step with the box, and tells the navigation world
 * when that hole changes. Switching on or starting to carve cuts at once, while a moved box keeps
 * its old hole until it has rested for a while. This spares the mesh a new bake in every frame of
 * a push.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/navigation/NavWorld.h"

namespace tiptoe {
namespace {

constexpr float kMoveThreshold = 0.05f;
constexpr float kRestBeforeCarving = 0.3f;

bool LieTogether(const NavHole& first, const NavHole& second) {
    return std::ranges::equal(first.base, second.base, [](Vec3 a, Vec3 b) { return Distance(a, b) < kMoveThreshold; });
}

}  // namespace

void NavObstacle::Describe(Type<NavObstacle>& type) {
    type.Field("center", &NavObstacle::center).Field("size", &NavObstacle::size);
    type.Property("carve", &NavObstacle::IsCarving, &NavObstacle::SetCarving);
}

void NavObstacle::OnUpdate() {
    if (!hole) return;
    const NavHole shape = Shape();
    restSeconds += Time::Delta();
    // The comparison is with the last resting shape, not the last frame, so a creep of 1 cm a
    // frame adds up to a move and restarts the clock.
    if (!LieTogether(shape, restingShape)) {
        restingShape = shape;
        restSeconds = 0;
    }
    if (restSeconds >= kRestBeforeCarving && !LieTogether(shape, *hole)) SetHole(shape);
}

void NavObstacle::SetCarving(bool on) {
    carve = on;
    if (IsRunning()) Carve();
}

void NavObstacle::Carve() { SetHole(carve ? std::optional(Shape()) : std::nullopt); }

void NavObstacle::SetHole(const std::optional<NavHole>& newHole) {
    // An equal hole, or none in place of none, is not reported.
    if (std::exchange(hole, newHole) != newHole) PerRun<NavWorld>().NoteChange();
}

NavHole NavObstacle::Shape() const {
    // A tilted box is cut as an upright prism: its base corners are set at the lowest height of
    // the whole box, and its height is the full upright extent.
    const Bounds extent = Bounds::Around(center, size).Transformed(Owner().WorldMatrix());
    const auto corner = [&](float x, float z) {
        return Flat(Owner().PointToWorld(center + size * Vec3(x, 0, z) / 2.f)) + kUp * extent.min.y;
    };
    return {{corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)}, extent.Size().y};
}

}  // namespace tiptoe
