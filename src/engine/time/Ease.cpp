/*
 * Turns a share of time into a share of the way, with one formula for each kind. Eased settles
 * both ends before it chooses, so the formulas only have to hold strictly between 0 and 1.
 */
#include "engine/time/Ease.h"

#include "engine/math/Math.h"

namespace tiptoe {
namespace {

constexpr float kBackOvershoot = 1.7f;
constexpr float kSwings = 3.5f;

// Negative until t is 1.7 / 2.7, about 0.63; at 0.5 it gives 0.25 * (1.35 - 1.7), about -0.09.
float InBack(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }

/// Swings from 1 about 0 and dies away.
float Ringing(float t) { return std::cos(t * kSwings * kPi) * (1 - t) * (1 - t) * (1 - t); }

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        // Both halves give 0.5 at the middle.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(1 - t);
        case Ease::OutElastic: return 1 - Ringing(t);
        // Without the absolute value this is OutElastic, which passes 1. With it the curve only
        // touches 1, first at t = 1/7.
        case Ease::OutBounce: return 1 - std::abs(Ringing(t));
    }
    return t;
}

}  // namespace tiptoe
