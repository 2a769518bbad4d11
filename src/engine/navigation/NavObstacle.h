#pragma once

#include "engine/navigation/NavData.h"
#include "engine/scene/Component.h"

namespace tiptoe {

/// A movable box that characters walk round while it carves. After a move it carves anew once it has come to rest.
/// The colliders on its object and below are not baked.
class NavObstacle : public Component {
public:
    static void Describe(Type<NavObstacle>& type);

    void OnEnable() override { Carve(); }
    void OnDisable() override { SetHole({}); }
    void OnUpdate() override;

    bool IsCarving() const { return carve; }
    void SetCarving(bool on);
    /// What it has cut out of the meshes.
    const std::optional<NavHole>& Hole() const { return hole; }

private:
    void Carve();
    void SetHole(const std::optional<NavHole>& newHole);
    NavHole Shape() const;

    Vec3 center{0};
    Vec3 size{1};
    bool carve = true;
    std::optional<NavHole> hole;
    /// Where it has lain for the last `restSeconds`.
    NavHole restingShape;
    float restSeconds = 0;
};

}  // namespace tiptoe
