#pragma once

#include "core/interactions/AnimationInteraction.h"
#include "core/interactions/AudioInteraction.h"
#include "core/interactions/EventInteraction.h"
#include "core/interactions/HoverHighlight.h"
#include "core/interactions/MessageInteraction.h"

namespace tiptoe {

class VeskPauseController;

/// Plays the clips of a thing in the computer's game; they hold still while the game is paused.
class VeskAnimationInteraction final : public AnimationInteraction {
public:
    static void Describe(Type<VeskAnimationInteraction>& type);

    void OnCreate() override;

    Ref<VeskPauseController> veskPauseController;
    /// Factors on the clips' speed: closing backwards goes by the second, everything else by the first.
    float _openSpeed = 1, _closeSpeed = 1;

protected:
    float ClipStep(bool reverse) const override;
};

class VeskAudioInteraction final : public AudioInteraction {
public:
    static void Describe(Type<VeskAudioInteraction>& type) { type.Base<AudioInteraction>(); }
};

class VeskEventInteraction final : public EventInteraction {
public:
    static void Describe(Type<VeskEventInteraction>& type) { type.Base<EventInteraction>(); }
};

class VeskEventInteractionNpc final : public EventInteractionNpc {
public:
    static void Describe(Type<VeskEventInteractionNpc>& type) { type.Base<EventInteractionNpc>(); }
};

/// Relays what Vuvi and props do. It listens from its first enabling on, whoever moved the thing last, so that it
/// never misses a change and never hears one twice.
class VeskEventInteractionPlayer final : public EventInteractionPlayer {
public:
    static void Describe(Type<VeskEventInteractionPlayer>& type) { type.Base<EventInteractionPlayer>(); }
    void OnEnable() override { InteractionRelay::OnEnable(); }
};

class VeskHoverHighlight final : public HoverHighlight {
public:
    static void Describe(Type<VeskHoverHighlight>& type) { type.Base<HoverHighlight>(); }
};

class VeskMessageInteraction final : public MessageInteraction {
public:
    static void Describe(Type<VeskMessageInteraction>& type) { type.Base<MessageInteraction>(); }
};

}  // namespace tiptoe
