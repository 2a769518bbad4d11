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
    Bounds box = Bounds::Around(center, size);
    for (const Vec3& corner : corners) box.Include(corner);
    shape.AddBox(box.Center(), box.Size());
}

void BoxesCollider::Box::Describe(Type<Box>& type) {
    type.Field("center", &Box::center).Field("size", &Box::size).Field("rotation", &Box::rotation);
}

void BoxesCollider::Describe(Type<BoxesCollider>& type) { type.Base<Collider>().Field("boxes", &BoxesCollider::boxes); }

void BoxesCollider::BuildShape(bullet::Shape& shape) const {
    for (const Box& box : boxes) shape.AddBox(box.center, box.size, Euler(box.rotation));
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>();
    type.Property("center", &SphereCollider::Center, &SphereCollider::SetCenter);
    type.Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

void SphereCollider::BuildShape(bullet::Shape& shape) const { shape.AddSphere(center, radius); }

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Property("center", &CapsuleCollider::Center, &CapsuleCollider::SetCenter);
    type.Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius);
    type.Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight);
}

void CapsuleCollider::BuildShape(bullet::Shape& shape) const { shape.AddCapsule(center, radius, height); }

void MeshCollider::Describe(Type<MeshCollider>& type) { type.Base<Collider>().Field("convex", &MeshCollider::convex); }

void MeshCollider::OnCheckContent() {
    if (!Owner().Get<MeshSource>()) Mistake("a MeshCollider needs a mesh on the same object");
}

void MeshCollider::BuildShape(bullet::Shape& shape) const {
    std::vector<Vec3> corners;
    if (MeshSource* source = Owner().Get<MeshSource>()) source->AppendTriangles(corners);
    shape.AddMesh(corners, convex);
}

}  // namespace tiptoe
