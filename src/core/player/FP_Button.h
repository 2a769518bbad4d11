#pragma once

#include "core/player/DragMeter.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class CanvasGroup;
class Widget;
struct PointerEvent;

/// A touch button whose state the body polls. It needs a Widget, a CanvasGroup and an EventTrigger beside it.
class FP_Button : public Component {
public:
    static void Describe(Type<FP_Button>& type);

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    bool IsPressed() const { return isPressed; }
    /// True for one frame after a press, and after a release.
    bool OnPress() const { return clicked; }
    bool OnRelease() const { return released; }
    /// Flips with every press.
    bool Toggle() const { return toggle; }
    Vec2 MoveInput() const { return drag.Movement(); }
    /// Holds the button down for half a second.
    void PressButton();

    bool isPressed = false;

private:
    void SetupListeners();
    void Press(Vec2 position);
    void Release();
    Sequence WasClicked();
    Sequence WasReleased();
    Sequence SimulateButtonReleaseAfterDelay();

    float defaultAlpha = 0.5f, activeAlpha = 1;
    /// Whether it looks pressed when it is.
    bool Interactable = true;
    /// Whether it follows the finger that holds it.
    bool Dynamic = false;

    Ref<CanvasGroup> canvasGroup;
    Ref<Widget> rect;
    Vec2 defaultPos{0};
    DragMeter drag;
    bool toggle = false, clicked = false, released = false;
};

}  // namespace tiptoe
