/*
 * Bakes the mesh for one box of the world and keeps it. An enabled surface joins NavWorld, whose
 * refresh calls Apply: the first call collects scenery triangles and bakes, later ones pass only
 * the edits to the mesh that exists. Rebake drops that mesh, so the next refresh collects anew.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavWorld.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Find.h"

namespace tiptoe {
namespace {

/// Beyond this, Detour has too few bits to number the tiles.
constexpr float kMaxSide = 300;

// Obstacles stay out because NavWorld brings them in as holes, which can change without a new
// bake.
bool IsScenery(const Collider& collider) {
    const Object& object = collider.Owner();
    return collider.IsEnabled() && !collider.IsTrigger() && !collider.IsMoving() && !object.GetInParents<NavIgnore>() &&
           !object.GetInParents<NavObstacle>() && !object.GetInParents<NavAgent>();
}

}  // namespace

void NavSurface::Describe(Type<NavSurface>& type) {
    type.Field("center", &NavSurface::center).Field("size", &NavSurface::size);
    type.Field("layers", &NavSurface::layers).Field("body", &NavSurface::body);
    type.Operation("Rebake", &NavSurface::Rebake);
}

void NavSurface::OnEnable() {
    if (const Vec3 allowed = glm::clamp(size, 1.f, kMaxSide); size != allowed) {
        Mistake(fmt::format("expected a NavSurface with sides of 1 to {} m", kMaxSide));
        size = allowed;
    }
    PerRun<NavWorld>().Add(*this);
}

void NavSurface::OnDisable() { PerRun<NavWorld>().Remove(*this); }

// Without the reset, Apply would merely edit the old mesh. Mesh() is null from here until the next
// refresh.
void NavSurface::Rebake() {
    mesh.reset();
    PerRun<NavWorld>().NoteChange();
}

void NavSurface::Apply(const NavEdits& edits) {
    // Disabling keeps the mesh, so a surface switched on again gets here with its old triangles.
    if (mesh) return mesh->Edit(edits);
    const Bounds volume = Bounds::Around(Owner().Position() + center, size);
    mesh = std::make_shared<NavMesh>(volume, GatherTriangles(volume), body, edits);
}

std::vector<Vec3> NavSurface::GatherTriangles(const Bounds& volume) const {
    std::vector<Vec3> triangles;
    for (const Collider* collider : FindAll<Collider>()) {
        if (layers.Has(collider->Owner().GetLayer()) && IsScenery(*collider) &&
            collider->WorldBounds().Overlaps(volume)) {
            collider->AppendWorldTriangles(triangles);
        }
    }
    return triangles;
}

}  // namespace tiptoe
