#pragma once

#include "engine/base/Event.h"

/// The door to the HUD from the code below it, the player's and the characters'. Each request goes to the HUD of the
/// scene, which listens from its creation on; with none, a request does nothing.
namespace tiptoe::Hud {

struct Requests {
    /// While focused, the on-screen controls are faded out and take no input.
    Event<bool> focus;
    Event<bool> crouched;
    /// Something within reach can be used.
    Event<bool> interactable;
    /// No panel may stay open, as while a parent holds the child.
    Event<> closePanels;
    /// The power buttons are shown, or hidden as while a punishment runs.
    Event<bool> powerButtons;
    /// Every power in use comes to its end.
    Event<> endPowers;
};

/// The run's requests, for the HUD to listen to.
Requests& Listen();

inline void Focus(bool focusing) { Listen().focus.Raise(focusing); }
inline void ShowCrouched(bool crouched) { Listen().crouched.Raise(crouched); }
inline void ShowInteractable(bool shown) { Listen().interactable.Raise(shown); }
inline void ClosePanels() { Listen().closePanels.Raise(); }
inline void ShowPowerButtons(bool shown) { Listen().powerButtons.Raise(shown); }
inline void EndPowers() { Listen().endPowers.Raise(); }

}  // namespace tiptoe::Hud
