/*
 * Plays a rod's animations by firing triggers on its animator.
 */
#include "world/props/Fishing.h"

#include "engine/animation/Animator.h"

namespace tiptoe {

void FishingController::Describe(Type<FishingController>& type) {
    using T = FishingController;
    type.Field("animator", &T::animator).Operation("Cast", &T::Cast).Operation("PullOut", &T::PullOut);
}

void FishingController::Trigger(std::string_view name) {
    // Without an animator the call only logs that none was found here.
    if (!animator) return Log::Warning("Animator не найден на данном объекте.");
    animator->SetTrigger(name);
}

}  // namespace tiptoe
