#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class LineRenderer;
class Material;

/// Draws the walkable way from the player to the current target on the floor, pulsing towards red.
class PathManager : public Component {
public:
    static void Describe(Type<PathManager>& type);
    static inline Ref<PathManager> instance;

    void OnCreate() override;
    void OnUpdate() override;

    void CreatePath();
    void RemoveTarget();
    void SetNewTarget(Object& newTarget) { Target = &newTarget; }
    /// Only while a hint shows its markers with the path.
    void SetNewTargetNew(Object& newTarget);

    Ref<Object> Player, Target;
    List<Vec3> Corners;

private:
    void MakeLine();
    void Pulse();

    Asset<Material> lineMaterial;
    Ref<LineRenderer> lineRenderer;
    Vec3 Offset{};
    Ref<Object> obj;
    float Radius = 40;
    /// The way as the mesh gives it, kept so that finding it again every frame allocates nothing.
    std::vector<Vec3> way;
};

/// Marks its object as where the path line leads while it is switched on.
class PathTarget : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tiptoe
