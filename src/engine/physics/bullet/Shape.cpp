/*
 * Builds a compound shape out of boxes, spheres, capsules and meshes, and turns it back into
 * triangles. Begin sets the scale, the hull rule and the placement for the pieces added after it,
 * and keeps those already there, so one shape can gather several colliders. Scale is worked into
 * the pieces themselves, since Bullet's poses carry none. Bullet refers to pieces and meshes by
 * bare pointer, so the shape owns them.
 */
#include "engine/physics/bullet/Shape.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include <algorithm>

namespace tiptoe::bullet {

namespace {

/// Nothing is thinner than twice this, whatever its scale.
constexpr float kLeastExtent = 0.001f;
/// Bullet rounds corners by a margin; its default of 4 cm is the size of a whole key.
constexpr float kMargin = 0.004f;

/// The corners of a unit box's triangles: bit 0 is x, bit 1 is y, bit 2 is z.
constexpr int kBoxCorners[] = {0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4,
                               2, 6, 7, 2, 7, 3, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};

void AppendBox(const Piece& piece, std::vector<Vec3>& corners) {
    const btVector3 half = static_cast<const btBoxShape&>(piece.shape).getHalfExtentsWithMargin();
    for (const int corner : kBoxCorners) {
        // Corner 6 is binary 110, which gives the side (-1, 1, 1).
        const btVector3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        corners.push_back(FromBullet(piece.pose * (half * side)));
    }
}

void AppendTriangle(const Piece& piece, std::vector<Vec3>& corners) {
    for (const btVector3& corner : static_cast<const btTriangleShape&>(piece.shape).m_vertices1) {
        corners.push_back(FromBullet(piece.pose * corner));
    }
}

// Round pieces have no triangles of their own, so btShapeHull samples them in a fixed set of
// directions and they come out faceted.
void AppendHull(const Piece& piece, std::vector<Vec3>& corners) {
    btShapeHull hull(&piece.shape);
    hull.buildHull(0);
    for (int i = 0; i < hull.numIndices(); ++i) {
        corners.push_back(FromBullet(piece.pose * hull.getVertexPointer()[hull.getIndexPointer()[i]]));
    }
}

}  // namespace

Aabb Piece::Bounds() const {
    Aabb bounds;
    shape.getAabb(pose, bounds.min, bounds.max);
    return bounds;
}

// The height includes both caps, and the length is what remains between them: radius 0.3 and
// height 1.8 leave 1.2. Squashed to a quarter in y, 0.45 - 0.6 is below zero, so the length is 0
// and the capsule becomes a sphere. The length reads the finished radius, which must therefore be
// initialised first.
CapsuleSize::CapsuleSize(float unscaledRadius, float unscaledHeight, Vec3 scale)
    : radius(std::max(unscaledRadius * std::max(std::abs(scale.x), std::abs(scale.z)), kLeastExtent)),
      length(std::max(unscaledHeight * std::abs(scale.y) - 2 * radius, 0.0f)) {}

void Shape::Begin(Vec3 objectScale, bool hullsOnly, const btTransform& objectPose) {
    scale = objectScale;
    onlyHulls = hullsOnly;
    placement = objectPose;
}

void Shape::AddBox(Vec3 center, Vec3 size, Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // How far the object's scale stretches each axis of the turned box. Under a scale of (2, 1,
    // 1), a box turned by 90 degrees about y has its z axis along x, so its z size doubles and its
    // x size stays. Any skew is dropped.
    const Vec3 stretch{glm::length(axes[0] * scale), glm::length(axes[1] * scale), glm::length(axes[2] * scale)};
    const Vec3 half = glm::max(glm::abs(size) * stretch / 2.0f, kLeastExtent);
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    // Bullet takes a box's margin from its inside, so it must stay below the half extents: with a
    // least half extent of 0.001 it is 0.0005.
    box->setMargin(std::min({kMargin, half.x / 2, half.y / 2, half.z / 2}));
    Add(std::move(box), center, rotation);
}

void Shape::AddSphere(Vec3 center, float radius) {
    // A sphere cannot be stretched unevenly, so the largest factor counts.
    const float stretch = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    Add(std::make_unique<btSphereShape>(std::max(radius * stretch, kLeastExtent)), center);
}

void Shape::AddCapsule(Vec3 center, float radius, float height) {
    const CapsuleSize size(radius, height, scale);
    Add(std::make_unique<btCapsuleShape>(size.radius, size.length), center);
}

void Shape::AddMesh(std::span<const Vec3> corners, bool hull) {
    if (corners.size() < 3) return;
    if (hull || onlyHulls) {
        auto points = std::make_unique<btConvexHullShape>();
        for (const Vec3& corner : corners) points->addPoint(ToBullet(corner * scale), false);
        points->optimizeConvexHull();
        points->setMargin(kMargin);
        // Adding the points skipped the cached box, so it is worked out once here, after the
        // margin that it includes.
        points->recalcLocalAabb();
        Add(std::move(points), Vec3(0));
        return;
    }
    btTriangleMesh& mesh = *meshes.emplace_back(std::make_unique<btTriangleMesh>());
    // An odd number of negative factors turns triangles inside out, and rays meet them from the
    // front alone. Swapping two corners undoes that: (-1, 1, 1) swaps, (-1, -1, 1) does not.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    // One or two corners left over at the end are dropped, so 7 corners make 2 triangles.
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        const auto corner = [&](size_t n) { return ToBullet(corners[i + n] * scale); };
        mesh.addTriangle(corner(0), corner(mirrored ? 2 : 1), corner(mirrored ? 1 : 2));
    }
    Add(std::make_unique<btBvhTriangleMeshShape>(&mesh, true), Vec3(0));
}

void Shape::Add(std::unique_ptr<btCollisionShape> child, Vec3 center, Quat rotation) {
    root.addChildShape(placement * ToBullet(center * scale, rotation), child.get());
    children.push_back(std::move(child));
}

// Bullet takes a body's origin as its centre of mass, so the pieces are shifted until the middle
// of their box lies there. The caller needs the returned shift to keep the shape in place. An
// empty shape gives zero.
btVector3 Shape::Recenter() {
    const Aabb bounds = Bounds(btTransform::getIdentity());
    const btVector3 middle = (bounds.min + bounds.max) / 2;
    for (int i = 0; i < root.getNumChildShapes(); ++i) {
        root.updateChildTransform(i, At(-middle) * root.getChildTransform(i));
    }
    return middle;
}

Aabb Shape::Bounds(const btTransform& pose) const {
    Aabb bounds{pose.getOrigin(), pose.getOrigin()};
    for (int i = 0; i < root.getNumChildShapes(); ++i) {
        Aabb child;
        root.getChildShape(i)->getAabb(pose * root.getChildTransform(i), child.min, child.max);
        // The first piece replaces the starting point, or the origin would be counted in: a piece
        // from 5 to 6 would give 0 to 6. Without pieces the box is just that point.
        if (i == 0) bounds = child;
        bounds.min.setMin(child.min);
        bounds.max.setMax(child.max);
    }
    return bounds;
}

void Shape::AppendTriangles(const btTransform& pose, std::vector<Vec3>& corners) const {
    // The region is the whole shape and a little more, so that no piece at the edge is passed
    // over.
    ForEachPiece(pose, Bounds(pose).Grown(kMargin), [&](const Piece& piece) {
        switch (piece.shape.getShapeType()) {
            case BOX_SHAPE_PROXYTYPE: return AppendBox(piece, corners);
            case TRIANGLE_SHAPE_PROXYTYPE: return AppendTriangle(piece, corners);
            default: return AppendHull(piece, corners);
        }
    });
}

}  // namespace tiptoe::bullet
