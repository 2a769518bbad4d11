#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class Collider;

/// A character's eyes: a cone with a line of sight, and a sense for what is close by.
class AI_Vision : public Component {
public:
    enum class DetectionMethod { Sight, Obstacle, Both };

    static void Describe(Type<AI_Vision>& type);

    void OnUpdate() override;

    bool isTargetInSight = false, isDetectTarget = false;
    /// Nothing is in sight while it is set; what is close by is still sensed.
    bool isEyesCovered = false;
    Ref<Object> transformSight;
    float sightDistance = 20, obstacleDistance = 3;
    LayerMask obstacleLayer;

private:
    bool IsInRange(Vec3 from, float range) const;
    bool RayReachesTarget(Vec3 from, float range, LayerMask layers) const;
    bool SeesTarget() const;
    bool SensesTarget();

    DetectionMethod detectionMethod = DetectionMethod::Sight;
    std::string tagTarget;
    float radiusTarget = 0.5f, sightAngle = 120;
    Ref<Object> transformTarget, transformObstacle;
    LayerMask sightLayer;
    std::vector<Collider*> nearby;
};

/// Covers the eyes of its character while a stretch of an animator state plays, such as a hand over the face.
class CoverEyes : public StateBehaviour {
public:
    static void Describe(Type<CoverEyes>& type);

    void OnStateUpdate(Animator& animator) override;
    void OnStateExit(Animator& animator) override;

private:
    AI_Vision& Vision() const { return Owner().Require<AI_Vision>(); }

    /// From and to, as shares of the state's clip.
    Vec2 between{0, 1};
};

}  // namespace tiptoe
