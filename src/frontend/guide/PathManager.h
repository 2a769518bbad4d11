#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class AnimationInteraction;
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
    /// Moves the turns of the way out from the corners that they graze.
    void KeepOffCorners();
    bool IsWalkable(Vec3 point) const;
    bool IsWalkable(Vec3 from, Vec3 to) const;
    /// Bends the way round the leaves of the open doors, which the walkable mesh does not know, so that it does not
    /// run under one into the corner behind it.
    void KeepOffDoors();

    Asset<Material> lineMaterial;
    Ref<LineRenderer> lineRenderer;
    Vec3 Offset{};
    Ref<Object> obj;
    float Radius = 40;
    /// The way as the mesh gives it, kept so that finding it again every frame allocates nothing.
    std::vector<Vec3> way;
    /// The doors of the level, found when the line is first drawn.
    std::vector<Ref<AnimationInteraction>> doors;
    bool hasDoors = false;
};

/// Marks its object as where the path line leads while it is switched on.
class PathTarget : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tiptoe
