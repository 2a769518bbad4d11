#pragma once

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <btBulletCollisionCommon.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/bullet/Convert.h"

namespace tiptoe::bullet {

/// One convex part of a shape, or one triangle of a mesh, placed in the world.
struct Piece {
    Aabb Bounds() const;

    const btConvexShape& shape;
    btTransform pose;
};

/// The geometry of a collider or a body: any number of primitives and meshes, with their object's scale baked in.
class Shape {
public:
    /// Says how what is added from now on is scaled and then placed, and whether meshes must become hulls.
    void Begin(Vec3 objectScale, bool hullsOnly, const btTransform& objectPose = btTransform::getIdentity());
    void AddBox(Vec3 center, Vec3 size, Quat rotation = {1, 0, 0, 0});
    void AddSphere(Vec3 center, float radius);
    void AddCapsule(Vec3 center, float radius, float height);
    /// Three corners a triangle.
    void AddMesh(std::span<const Vec3> corners, bool hull);

    /// Shifts everything so that its middle lies at the origin, and returns where the middle was.
    btVector3 Recenter();

    btCompoundShape& Root() { return root; }
    Aabb Bounds(const btTransform& pose) const;
    void AppendTriangles(const btTransform& pose, std::vector<Vec3>& corners) const;

    /// Calls `visit(const Piece&)` for the pieces that may reach into `region` when the shape stands at `pose`.
    template <class Visit>
    void ForEachPiece(const btTransform& pose, const Aabb& region, Visit&& visit) const;

private:
    void Add(std::unique_ptr<btCollisionShape> child, Vec3 center, Quat rotation = {1, 0, 0, 0});

    Vec3 scale{1};
    bool onlyHulls = false;
    btTransform placement = btTransform::getIdentity();
    std::vector<std::unique_ptr<btTriangleMesh>> meshes;
    std::vector<std::unique_ptr<btCollisionShape>> children;
    btCompoundShape root{false};
};

/// The radius and the length between the caps' centres of a capsule whose object is scaled.
struct CapsuleSize {
    CapsuleSize(float unscaledRadius, float unscaledHeight, Vec3 scale);

    float radius;
    float length;
};

template <class Visit>
void Shape::ForEachPiece(const btTransform& pose, const Aabb& region, Visit&& visit) const {
    struct Triangles : btTriangleCallback {
        Triangles(Visit& visit, const btTransform& pose) : visit(visit), pose(pose) {}
        void processTriangle(btVector3* corners, int, int) override {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            triangle.setMargin(0);
            visit(Piece{triangle, pose});
        }
        Visit& visit;
        const btTransform& pose;
    };

    for (int i = 0; i < root.getNumChildShapes(); ++i) {
        const btCollisionShape& child = *root.getChildShape(i);
        const btTransform childPose = pose * root.getChildTransform(i);
        if (child.isConvex()) {
            const Piece piece{static_cast<const btConvexShape&>(child), childPose};
            if (piece.Bounds().Overlaps(region)) visit(piece);
        } else {
            const Aabb local = region.Transformed(childPose.inverse());
            Triangles triangles(visit, childPose);
            static_cast<const btConcaveShape&>(child).processAllTriangles(&triangles, local.min, local.max);
        }
    }
}

}  // namespace tiptoe::bullet
