#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class ClipPlayer;
class Interactable;

/// Snaps an interactable's clip to the end that matches its state, after deactivation cut the clip short.
class ResetInteraction : public Component {
public:
    static void Describe(Type<ResetInteraction>& type);

    void OnEnable() override;

private:
    Ref<Interactable> _interactable;
    Ref<ClipPlayer> _animation;
};

}  // namespace tiptoe
