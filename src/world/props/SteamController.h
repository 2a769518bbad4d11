#pragma once

#include "core/interactions/Interactable.h"

namespace tiptoe {

class Animation_Controller;
class ParticleSystem;

/// The smoke in the kitchen, which makes the mother open the window.
class SteamController : public Component {
public:
    static void Describe(Type<SteamController>& type);

    void OnUpdate() override;

    /// Follows the window, the hood, the pot and the pan; bound to their events.
    void CheckState();
    void PlayParticles();
    /// The smoke goes on rising until `CheckState` finds the window open.
    void StopParticles();

    Ref<ParticleSystem> steam;
    /// An open hood is one that is running.
    Ref<Interactable> windowDoor, hood, pot, pan;
    Ref<Animation_Controller> _scriptAnimationController;
    /// Steam is running.
    bool isOpen = false;
    /// From about 0 to about 1.
    float countSmoke = 0;
};

}  // namespace tiptoe
