/*
 * Ties the opening and closing clips of the game's things to its pause, with a speed for each
 * direction.
 */
#include "minigame/interactions/VeskCompanions.h"

#include "engine/scene/Find.h"
#include "minigame/game/VeskGameController.h"

namespace tiptoe {

void VeskAnimationInteraction::Describe(Type<VeskAnimationInteraction>& type) {
    using T = VeskAnimationInteraction;
    type.Base<AnimationInteraction>().Field("veskPauseController", &T::veskPauseController);
    type.Field("_openSpeed", &T::_openSpeed).Field("_closeSpeed", &T::_closeSpeed);
    type.Property(
        "openSpeed", [](const T& self) { return self._openSpeed; },
        [](T& self, float speed) { self._openSpeed = speed; });
}

void VeskAnimationInteraction::OnCreate() {
    AnimationInteraction::OnCreate();
    // A controller assigned beforehand is kept; the search only fills a gap.
    if (!veskPauseController) veskPauseController = Find<VeskPauseController>(true);
}

float VeskAnimationInteraction::ClipStep(bool reverse) const {
    const float paused = veskPauseController ? veskPauseController->currentSpeedAnimation : 1;
    // At speed 2, a frame of 0.02 s moves the clip by 0.04; paused, the factor 0 makes it 0.
    return Time::Delta() * (reverse ? _closeSpeed : _openSpeed) * paused;
}

}  // namespace tiptoe
