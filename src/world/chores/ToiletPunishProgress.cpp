/*
 * Reads the scrubbing animation each frame and publishes the fraction of its current cycle as
 * progress.
 */
#include "world/chores/ToiletPunishProgress.h"

#include "engine/animation/Animator.h"

namespace tiptoe {

void ToiletPunishProgress::Describe(Type<ToiletPunishProgress>& type) {
    using T = ToiletPunishProgress;
    type.Field("animator", &T::animator).Field("ershikInHand", &T::ershikInHand);
    type.Field("momFace", &T::momFace).Field("progress", &T::progress);
}

void ToiletPunishProgress::OnUpdate() {
    // Whole cycles are dropped, so 1.25 reads as 0.25; an inactive animator object gives 0.
    progress = animator->Owner().IsActive() ? std::fmod(animator->NormalizedTime(), 1.f) : 0;
}

}  // namespace tiptoe
