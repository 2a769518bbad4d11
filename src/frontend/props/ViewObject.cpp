/*
 * Lets the player turn an item over while viewing it: enabling it puts up the translated name and
 * resets the pose, and dragging on the look pad then rotates it. OnDisable ends the mirror
 * subscription and the two HUD states that OnEnable began.
 */
#include "frontend/props/ViewObject.h"

#include "core/gameflow/GameFlow.h"
#include "core/interactions/TaskGuide.h"
#include "core/localisation/Translator.h"
#include "core/player/FP_Lookpad.h"
#include "core/settings/InstanceManagerMirror.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "frontend/hud/UiManager.h"

namespace tiptoe {

void ViewObject::Describe(Type<ViewObject>& type) {
    using T = ViewObject;
    type.Field("nameObject", &T::nameObject).Field("rotationSpeed", &T::rotationSpeed);
    type.Field("nameObjectView", &T::nameObjectView).Field("lookPad", &T::lookPad);
    type.Field("settingsSensivity", &T::settingsSensivity).Field("gameManager", &T::gameManager);
    type.Field("translator", &T::translator).Field("invertXAxis", &T::invertXAxis).Field("NoFocus", &T::NoFocus);
    type.Field("vase", &T::vase).Field("Step_F", &T::Step_F).Field("Rotations", &T::Rotations);
    type.Operation("ResetView", &T::ResetView).Operation("UpdateMirrorState", &T::UpdateMirrorState);
    type.Operation("ToggleInvertXAxis", &T::ToggleInvertXAxis);
}

// Taken once at creation, so ResetView returns to this pose however the item was turned in earlier
// viewings.
void ViewObject::OnCreate() { defaultRotation = Owner().Rotation(); }

void ViewObject::OnEnable() {
    UiManager* hud = UiManager::Instance.Get();
    lookPad->Adjustscale(true, !NoFocus);
    if (!NoFocus && hud) hud->Focus(true);
    nameObjectView->Owner().SetActive(true);
    nameObjectView->SetText(nameObject);
    translator->TranslateText(*nameObjectView);
    // Read at each enabling, so a sensitivity changed during a viewing counts from the next one.
    settingsSensivity = gameManager->Sensitivity;
    // Must come before the guide's poses below, which it would otherwise overwrite. If both are
    // flagged, Step_F is applied last and wins over vase.
    ResetView();
    InstanceManagerMirror::Follow(this, &ViewObject::UpdateMirrorState);
    if (TaskGuide::Active()) {
        if (vase) Owner().SetWorldEuler(Vec3(180, 0, 0));
        if (Step_F) Owner().SetWorldEuler(Rotations);
    }
    if (!hud) return;
    hud->focusingmine = true;
    hud->HandlePunishment(true);
}

void ViewObject::OnDisable() {
    InstanceManagerMirror::Unfollow(this);
    if (UiManager* hud = UiManager::Instance.Get()) {
        hud->HandlePunishment(false);
        hud->focusingmine = false;
    }
}

void ViewObject::OnUpdate() {
    if (!lookPad->IsPressed()) return;
    const Vec2 look = lookPad->LookInput();
    // Degrees per unit of look input: speed 10, sensitivity 2 and a frame of 0.02 s give 0.4.
    const float step = rotationSpeed * settingsSensivity * Time::Delta();
    // Up and right as the holder faces, whatever its pitch, so that a drag turns the item the way the finger goes.
    const Object* parent = Owner().Parent();
    const Quat yaw = AngleAxis(parent ? parent->WorldEuler().y : 0, kUp);
    // The mirror setting flips only the sideways turn, not the up and down one.
    const float sideways = -look.x * step * (invertXAxis ? -1.f : 1.f);
    Owner().SetRotation(AngleAxis(sideways, yaw * kUp) * AngleAxis(look.y * step, yaw * kRight) * Owner().Rotation());
}

void ViewObject::ResetView() { Owner().SetRotation(defaultRotation); }

void ViewObject::UpdateMirrorState() { invertXAxis = InstanceManagerMirror::IsOn(); }

}  // namespace tiptoe
