#pragma once

#include "core/interactions/InteractableBase.h"
#include "engine/physics/Physics.h"

namespace tiptoe {

class FP_ControlBase;
class HoverHighlight;
class Toggle;

/// A player's hand: finds what is under the crosshair, outlines it, and uses it on a button, a key or a tap.
class InteractionRaycasterBase : public Component {
public:
    static void Describe(Type<InteractionRaycasterBase>& type);

    void OnUpdate() override;

    void Togglers(const Toggle& toggle);
    /// The object of the interactable under the crosshair, or null.
    Object* Hovered() const { return _currentlyHoveredInteractable.Get(); }
    bool UsesTouch() const;

    /// Off, the hover stays as it was.
    bool interactableEnabled = true;
    Ref<Object> raycastOrigin;
    float raycastDistance = 0;
    LayerMask raycastMask;
    /// The longest press, in seconds, that counts as a tap on the object.
    float touchInputHeldPropagation = 0.5f;
    /// A press that travels further than this share of the screen's height is a swipe to look around, not a tap.
    static constexpr float kTapSlop = 0.03f;

protected:
    /// Shows or hides the hand button.
    virtual void OnHoverShown(bool) {}
    /// Before the buttons are read, with the thing under the crosshair; false leaves them unread this frame.
    virtual bool BeforeButtons(Object*) { return true; }
    /// The ray through a point of the screen, if the point shows this player's view.
    virtual std::optional<Ray> TapRay(Vec2 pointer) const = 0;
    /// A short press that stays put uses what it lands on, when that is what the crosshair finds.
    virtual void ReadTap();
    /// The object that a ray within reach hits, or null.
    Object* Cast(const Ray& ray) const;
    /// Uses what a tap's ray lands on within reach. A usable thing that it finds beyond is said to be out of reach.
    void TapAt(const Ray& ray);
    /// Says so on the message line when the first thing a tap's ray meets is a usable thing beyond reach.
    void SayIfOutOfReach(const Ray& ray);
    /// Says on the message line that what was tapped lies out of reach.
    virtual void ShowOutOfReach() = 0;
    /// How far a tap looks for a usable thing to say is out of reach.
    static constexpr float kTapSight = 30;

private:
    void UpdateHighlight(Object* hit);
    void UpdateHover(Object* hit);
    void ClearHover();
    void ReadButtons();
    void InteractWithHovered();

    /// Says whether the touch controls are in use; without one they are not.
    Ref<FP_ControlBase> _scriptFP_Control;
    float mouseDownTime = 0;
    Vec2 mouseDownPosition{0};
    Ref<Object> _currentlyHoveredInteractable;
    Ref<HoverHighlight> _currentlyHoveredHighlight;
};

/// The child's hand in the house.
class InteractionRaycaster final : public InteractionRaycasterBase {
public:
    static void Describe(Type<InteractionRaycaster>& type) { type.Base<InteractionRaycasterBase>(); }

protected:
    void OnHoverShown(bool shown) override;
    /// With the guide, doors open by themselves, and the parents think nothing of it.
    bool BeforeButtons(Object* hovered) override;
    std::optional<Ray> TapRay(Vec2 pointer) const override;
    void ShowOutOfReach() override;
};

}  // namespace tiptoe
