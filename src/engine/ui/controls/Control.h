#pragma once

#include "engine/ui/UiElement.h"
#include "engine/ui/pointer/Listeners.h"

namespace tiptoe {

/// Base of what the player operates. Its object and those below light up under the mouse and sink when pressed.
class Control : public UiElement, public PressListener, public HoverListener {
public:
    static void Describe(Type<Control>& type);
    void OnDisable() override;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool on) { Change(interactable, on); }
    /// Interactable, and so is every canvas group above it.
    bool IsUsable() const { return IsRunning() && interactable && Frame().interactable; }

    bool CatchesPointer() const override { return true; }
    void Affect(UiFrame& own) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) final;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    /// A click with a finger or the left button, while it is usable.
    virtual void Operate(const PointerEvent&) {}
    bool IsHeldBy(const PointerEvent& event) const { return holder == event.id; }

    float sink = 0;
    float disabledAlpha = 0.55f;

private:
    bool interactable = true, hovered = false;
    std::optional<int> holder;
};

}  // namespace tiptoe
