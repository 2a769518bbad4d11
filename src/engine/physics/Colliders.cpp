/*
 * Turns the measures of box, sphere, capsule and mesh colliders into pieces of a physics shape,
 * and computes nearest points directly for the simple forms. Both jobs are virtual methods reached
 * through the base class: BuildShape fills the shape it is handed, and ClosestLocalPoint takes and
 * returns points in the object's own space. MeshCollider does not override the latter and so gets
 * the base class's box.
 */
#include "engine/physics/Colliders.h"

#include "engine/physics/MeshSource.h"
#include "engine/physics/bullet/Shape.h"

namespace tiptoe {

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>();
    type.Property("center", &BoxCollider::Center, &BoxCollider::SetCenter);
    type.Property("size", &BoxCollider::Size, &BoxCollider::SetSize).Field("fitsModel", &BoxCollider::fitsModel);
}

void BoxCollider::OnCheckContent() {
    if (fitsModel && !Owner().Get<MeshSource>())
        Mistake("a BoxCollider that fits its model needs a mesh on the same object");
}

void BoxCollider::BuildShape(bullet::Shape& shape) const {
    std::vector<Vec3> corners;
    if (MeshSource* source = fitsModel ? Owner().Get<MeshSource>() : nullptr) source->AppendTriangles(corners);
    // The configured box is the starting point, so the model can enlarge it but never shrink it.
    Bounds box = Bounds::Around(center, size);
    for (const Vec3& corner : corners) box.Include(corner);
    shape.AddBox(box.Center(), box.Size());
}

namespace {

// Turns the point into the box's own axes, clamps it there and turns it back; the conjugate is the
// inverse only for a unit quaternion. Unrotated, with center (1, 0, 0) and size 2 on each axis,
// the point (5, 0.5, 0) becomes (4, 0.5, 0), is clamped to (1, 0.5, 0) and returns as (2, 0.5, 0).
Vec3 ClosestInBox(Vec3 local, Vec3 center, Vec3 size, Quat rotation = Quat(1, 0, 0, 0)) {
    const Vec3 inBox = glm::conjugate(rotation) * (local - center);
    return center + rotation * glm::clamp(inBox, -size / 2.f, size / 2.f);
}

}  // namespace

Vec3 BoxCollider::ClosestLocalPoint(Vec3 local) const { return ClosestInBox(local, center, size); }

void BoxesCollider::Box::Describe(Type<Box>& type) {
    type.Field("center", &Box::center).Field("size", &Box::size).Field("rotation", &Box::rotation);
}

void BoxesCollider::Describe(Type<BoxesCollider>& type) { type.Base<Collider>().Field("boxes", &BoxesCollider::boxes); }

Vec3 BoxesCollider::ClosestLocalPoint(Vec3 local) const {
    Vec3 best = local;
    // Starting at infinity lets the first box win. With no boxes the point itself comes back, and
    // on a tie the earlier box is kept.
    float bestDistance = kInfinity;
    for (const Box& box : boxes) {
        const Vec3 point = ClosestInBox(local, box.center, box.size, Euler(box.rotation));
        if (const float distance = glm::distance(point, local); distance < bestDistance) {
            best = point;
            bestDistance = distance;
        }
    }
    return best;
}

void BoxesCollider::BuildShape(bullet::Shape& shape) const {
    for (const Box& box : boxes) shape.AddBox(box.center, box.size, Euler(box.rotation));
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>();
    type.Property("center", &SphereCollider::Center, &SphereCollider::SetCenter);
    type.Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

void SphereCollider::BuildShape(bullet::Shape& shape) const { shape.AddSphere(center, radius); }

Vec3 SphereCollider::ClosestLocalPoint(Vec3 local) const {
    const Vec3 away = local - center;
    const float distance = glm::length(away);
    // A point at the centre takes the first branch, so the division never sees a zero distance
    // while the radius is not negative. With radius 0.5 and a point 2 away, the offset is scaled
    // by 0.25 onto the surface.
    return distance <= radius ? local : center + away * (radius / distance);
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Property("center", &CapsuleCollider::Center, &CapsuleCollider::SetCenter);
    type.Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius);
    type.Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight);
}

void CapsuleCollider::BuildShape(bullet::Shape& shape) const { shape.AddCapsule(center, radius, height); }

Vec3 CapsuleCollider::ClosestLocalPoint(Vec3 local) const {
    // Half the length of the straight part: height 2 and radius 0.5 give 0.5. A height below twice
    // the radius gives 0, which leaves a sphere and keeps the clamp's bounds in order.
    const float half = std::max(height / 2 - radius, 0.f);
    const Vec3 axisPoint = center + kUp * std::clamp(local.y - center.y, -half, half);
    const Vec3 away = local - axisPoint;
    const float distance = glm::length(away);
    return distance <= radius ? local : axisPoint + away * (radius / distance);
}

void MeshCollider::Describe(Type<MeshCollider>& type) { type.Base<Collider>().Field("convex", &MeshCollider::convex); }

void MeshCollider::OnCheckContent() {
    if (!Owner().Get<MeshSource>()) Mistake("a MeshCollider needs a mesh on the same object");
}

void MeshCollider::BuildShape(bullet::Shape& shape) const {
    std::vector<Vec3> corners;
    // Without a mesh the list reaches AddMesh empty; OnCheckContent reports that case.
    if (MeshSource* source = Owner().Get<MeshSource>()) source->AppendTriangles(corners);
    shape.AddMesh(corners, convex);
}

}  // namespace tiptoe
