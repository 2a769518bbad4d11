#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

/// Who has the mouse: the view (captured) or the interface (free).
namespace Cursor {

/// True while some `CursorLock` is enabled, no `CursorUnlock` is (unless it yields), the window has the focus and this
/// is no phone.
bool IsCaptured();

}  // namespace Cursor

/// Captures the mouse for looking around while it is enabled. It belongs on the player.
class CursorLock : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

/// Frees the mouse while it is enabled, whatever locks it. It belongs on every panel that is used with the mouse.
class CursorUnlock : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// A view played within a panel yields that panel's unlock for as long as it is played. The panel goes on
    /// switching its unlock on and off meanwhile, and whatever it last chose holds again once the unlock no longer
    /// yields.
    void Yield(bool yields);

private:
    bool yielding = false;
};

}  // namespace tiptoe
