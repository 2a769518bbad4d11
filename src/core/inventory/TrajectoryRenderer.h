#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class LineRenderer;

/// Draws the arc of a throw with the line renderer beside it.
class TrajectoryRenderer : public Component {
public:
    /// Seconds of flight between two points.
    static constexpr float CALCULATION_PRECISION = 0.03f;
    static constexpr int MAX_CALCULATION_COUNT = 600;

    void OnCreate() override;

    /// True if the arc ends on something, at `hitPoint`.
    bool Draw(Vec3 origin, Vec3 direction, float force, float mass, Vec3& hitPoint);
    void Show();
    void Hide();

private:
    Ref<LineRenderer> _line;
};

}  // namespace tiptoe
