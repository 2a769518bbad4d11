#pragma once

#include "engine/navigation/NavData.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class NavMesh;

/// A box of the world in which characters find their way. Its mesh is baked from the still, solid colliders that are
/// switched on when it is first needed. No way leads from one surface to another.
class NavSurface : public Component {
public:
    static void Describe(Type<NavSurface>& type);

    void OnEnable() override;
    void OnDisable() override;

    /// Bakes again, from the colliders as they then are.
    void Rebake();

private:
    friend class NavWorld;

    void Apply(const NavEdits& edits);
    std::vector<Vec3> GatherTriangles(const Bounds& volume) const;
    const std::shared_ptr<NavMesh>& Mesh() const { return mesh; }

    Vec3 center{0};
    Vec3 size{20, 10, 20};
    LayerMask layers = LayerMask::Of(0);
    NavBody body;
    std::shared_ptr<NavMesh> mesh;
};

/// Keeps the colliders on its object and below out of every mesh.
class NavIgnore : public Component {};

}  // namespace tiptoe
