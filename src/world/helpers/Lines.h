#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class LineRenderer;

/// Keeps the line beside it stretched between two objects.
class LineBetweenPoints : public Component {
public:
    static void Describe(Type<LineBetweenPoints>& type);

    void OnCreate() override;
    void OnUpdate() override;

protected:
    /// The point at a share `t` of the way.
    virtual Vec3 GetPoint(Vec3 start, Vec3 end, float t) const { return Lerp(start, end, t); }

private:
    Ref<Object> startPointTransform, endPointTransform;
    float startWidth = 0.05f, endWidth = 0.05f;
    int vertexCount = 12;
    Ref<LineRenderer> lineRenderer;
};

/// The same, sagging like a rope.
class LineBetweenPointsCurve : public LineBetweenPoints {
public:
    static void Describe(Type<LineBetweenPointsCurve>& type);
    static Vec3 CalculateQuadraticBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);

protected:
    Vec3 GetPoint(Vec3 start, Vec3 end, float t) const override;

private:
    /// Its middle hangs half this many metres low.
    float weight = 0.5f;
};

}  // namespace tiptoe
