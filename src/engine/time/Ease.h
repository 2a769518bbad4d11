#pragma once

namespace tiptoe {

/// How a tween gets going and comes to rest. The Back, Elastic and Bounce kinds overshoot or rebound.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InBack,
    OutBack,
    OutElastic,
    OutBounce
};

/// The share of the way covered at time t; exactly 0 up to 0 and exactly 1 from 1 on.
float Eased(Ease ease, float t);

}  // namespace tiptoe
