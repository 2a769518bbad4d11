/*
 * On enable, the default clip is run so fast that it reaches its end almost at once, and
 * interaction is switched on again.
 */
#include "world/helpers/ResetInteraction.h"

#include "core/interactions/Interactable.h"
#include "engine/animation/ClipPlayer.h"

namespace tiptoe {

void ResetInteraction::Describe(Type<ResetInteraction>& type) {
    type.Field("_interactable", &ResetInteraction::_interactable).Field("_animation", &ResetInteraction::_animation);
}

void ResetInteraction::OnEnable() {
    constexpr float kAtOnce = 1000;
    if (ClipState* clip = _animation->Default()) {
        _animation->Play(*clip);
        // The sign picks the end: forward for opened, backward for closed. Without a default clip
        // only the interaction state is set.
        clip->speed = _interactable->IsOpened() ? kAtOnce : -kAtOnce;
    }
    _interactable->SetInteractionState(true);
}

}  // namespace tiptoe
