/*
 * Passes a component's lifecycle events on to its physics proxy, which holds the current shape;
 * bounds and triangles are read back from that shape at the object's present pose. Nearest points
 * are worked out in the object's own space and converted on the way in and out.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/Proxy.h"

namespace tiptoe {

void Collider::Describe(Type<Collider>& type) {
    type.Property("isTrigger", &Collider::IsTrigger, &Collider::SetTrigger).Field("moves", &Collider::moves);
}

Collider::Collider() : proxy(std::make_unique<bullet::Proxy>(*this)) {}
Collider::~Collider() = default;

void Collider::OnEnable() { proxy->Enter(); }
void Collider::OnDisable() { proxy->Leave(); }
void Collider::OnMoved() { proxy->Touch(); }
void Collider::OnLayerChanged() { proxy->WakeNeighbours(); }
void Collider::Reshape() { proxy->Reshape(); }

void Collider::SetTrigger(bool trigger) {
    if (trigger == isTrigger) return;
    isTrigger = trigger;
    proxy->WakeNeighbours();
    // The shape can depend on the flag: a MeshCollider takes its convex hull when it is a trigger.
    Reshape();
}

bool Collider::IsMoving() const { return moves || AttachedBody(); }

Rigidbody* Collider::AttachedBody() const { return Owner().GetInParents<Rigidbody>(); }

Vec3 Collider::ClosestPoint(Vec3 point) const {
    return Owner().PointToWorld(ClosestLocalPoint(Owner().PointToLocal(point)));
}

// Fallback for colliders without an exact answer, such as meshes. The world box is brought into
// the object's space and the point clamped to it, so the result can lie off the real surface.
Vec3 Collider::ClosestLocalPoint(Vec3 local) const {
    const Bounds bounds = WorldBounds().Transformed(glm::inverse(Owner().WorldMatrix()));
    return glm::clamp(local, bounds.min, bounds.max);
}

Bounds Collider::WorldBounds() const {
    const bullet::Aabb box = proxy->CurrentShape().Bounds(bullet::PoseOf(Owner()));
    return {bullet::FromBullet(box.min), bullet::FromBullet(box.max)};
}

void Collider::AppendWorldTriangles(std::vector<Vec3>& corners) const {
    proxy->CurrentShape().AppendTriangles(bullet::PoseOf(Owner()), corners);
}

}  // namespace tiptoe
