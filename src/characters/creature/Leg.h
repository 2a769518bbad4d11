#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace tiptoe {

class LineRenderer;
class Lurker;

/// One tentacle. It grows along a waving curve from the body to its foot, and withdraws when left behind or blocked.
class Leg : public Component {
public:
    static constexpr int handlesCount = 8;
    /// The control points of a Bézier curve.
    using Handles = std::array<Vec3, handlesCount>;

    static void Describe(Type<Leg>& type);

    void OnUpdate() override;

    void Initialize(Vec3 foot, float growRate, Lurker& lurker, float lifeTime);

    static Vec3 GetPointOnCurve(Handles curveHandles, float t);
    /// Replaces `points` with `resolution` samples for each unit up to t, and the point at t itself.
    static void GetSamplePoints(const Handles& curveHandles, int resolution, float t, List<Vec3>& points);

private:
    bool MustWithdraw() const;
    void CountAsDeployed(bool deployed);
    void Sethandles();
    void RotateHandleOffset();

    float handleOffsetMinRadius = 0.5f, handleOffsetMaxRadius = 1.5f;
    float legMinHeight = 1, legMaxHeight = 2, finalFootDistance = 0.5f;
    /// Seconds before it may withdraw for being left behind.
    float minDuration = 1;
    float minRotSpeed = 10, maxRotSpeed = 50, minOscillationSpeed = 20, maxOscillationSpeed = 60;

    Ref<Lurker> myLurker;
    Ref<LineRenderer> legLine;
    Vec3 footPosition{0};
    Handles handles{};
    std::array<Vec3, 5> handleOffsets{};
    float legHeight = 0, rotationSpeed = 0, oscillationSpeed = 0, oscillationProgress = 0;
    float growCoef = 0, growTarget = 0, progression = 0, age = 0, lifeSpan = 0;
    bool isDeployed = false, isRemoved = false;
};

}  // namespace tiptoe
