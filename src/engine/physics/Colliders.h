#pragma once

#include "engine/base/List.h"
#include "engine/physics/Collider.h"

namespace tiptoe {

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Resize(center, value); }
    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { Resize(size, value); }

    void OnCheckContent() override;

private:
    Vec3 ClosestLocalPoint(Vec3 local) const override;
    void BuildShape(bullet::Shape& shape) const override;

    Vec3 center{0};
    Vec3 size{1};
    /// The box grows to take in the model drawn on the same object, so that the whole of what shows can be touched.
    bool fitsModel = false;
};

/// Several boxes that count as one collider: a table's top and legs, the walls of a closet.
class BoxesCollider : public Collider {
public:
    struct Box {
        static void Describe(Type<Box>& type);

        Vec3 center{0};
        Vec3 size{1};
        Vec3 rotation{0};  ///< Euler degrees.
    };

    static void Describe(Type<BoxesCollider>& type);

private:
    Vec3 ClosestLocalPoint(Vec3 local) const override;
    void BuildShape(bullet::Shape& shape) const override;

    List<Box> boxes;
};

class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Resize(center, value); }
    float Radius() const { return radius; }
    void SetRadius(float value) { Resize(radius, value); }

private:
    Vec3 ClosestLocalPoint(Vec3 local) const override;
    void BuildShape(bullet::Shape& shape) const override;

    Vec3 center{0};
    float radius = 0.5f;
};

/// A capsule along the object's up axis; `height` includes both caps.
class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Resize(center, value); }
    float Radius() const { return radius; }
    void SetRadius(float value) { Resize(radius, value); }
    float Height() const { return height; }
    void SetHeight(float value) { Resize(height, value); }

private:
    Vec3 ClosestLocalPoint(Vec3 local) const override;
    void BuildShape(bullet::Shape& shape) const override;

    Vec3 center{0};
    float radius = 0.5f;
    float height = 2;
};

/// Takes the shape of the mesh that its object shows: triangle for triangle, or its convex hull when `convex` is set,
/// when it is a trigger, and when it belongs to a dynamic body.
class MeshCollider : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    void OnCheckContent() override;

private:
    void BuildShape(bullet::Shape& shape) const override;

    bool convex = false;
};

}  // namespace tiptoe
