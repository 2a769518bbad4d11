/*
 * Small behaviours for furniture, each working on its own. The nightstand reparents loose things,
 * while the curtains and the closet subscribe to their interactables when enabled and unsubscribe
 * when disabled, turning open and close events into layers or shadow colours. The book passes
 * calls on to its animator and renderer. The fan records its base volume at the start, then ramps
 * speed and volume together in a sequence.
 */
#include "world/props/Furnishings.h"

#include "core/interactions/Interactable.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "world/helpers/MaterialChanges.h"

namespace tiptoe {
namespace {

constexpr float kFanRampSeconds = 2;

// Picks the fade from the colour now shown to the one the doors call for; its own door outranks
// the other. With both at C, opening the left door sends the left half C to A and the right half C
// to B. A half already at its target matches no test and is left alone.
void Shade(ChangeColorMaterial& shadow, bool isOwnOpen, bool isOtherOpen) {
    const std::string from = shadow.currentColor;
    if (isOwnOpen) {
        if (from == "B") shadow.SmoothChangeColorBToA();
        if (from == "C") shadow.SmoothChangeColorCToA();
    } else if (isOtherOpen) {
        if (from == "A") shadow.SmoothChangeColorAToB();
        if (from == "C") shadow.SmoothChangeColorCToB();
    } else {
        if (from == "A") shadow.SmoothChangeColorAToC();
        if (from == "B") shadow.SmoothChangeColorBToC();
    }
}

}  // namespace

void Nightstand::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag("DynamicItem")) other.Owner().SetParent(nightstand.Get());
}

void Nightstand::OnTriggerExit(Collider& other) {
    // It goes to no parent at all, not back to the one it had before it entered.
    if (other.Owner().HasTag("DynamicItem")) other.Owner().SetParent(nullptr);
}

void CurtainTriggerController::Describe(Type<CurtainTriggerController>& type) {
    using T = CurtainTriggerController;
    type.Field("leftTrigger", &T::leftTrigger).Field("rightTrigger", &T::rightTrigger);
    type.Field("onEnterTrigger", &T::onEnterTrigger).Field("onExitTriggers", &T::onExitTriggers);
    type.Field("leftCurtain", &T::leftCurtain).Field("rightCurtain", &T::rightCurtain);
    type.Operation("OnLeftTrigger", &T::OnLeftTrigger).Operation("OnRightTrigger", &T::OnRightTrigger);
}

void CurtainTriggerController::OnEnable() {
    Follow(*leftCurtain, leftTrigger);
    Follow(*rightCurtain, rightTrigger);
}

void CurtainTriggerController::OnDisable() {
    if (leftCurtain) leftCurtain->Unsubscribe(*this);
    if (rightCurtain) rightCurtain->Unsubscribe(*this);
}

// The handlers hold their own copy of the reference, as they run long after this call. Both are
// added under this component, which is how OnDisable finds them to remove.
void CurtainTriggerController::Follow(Interactable& curtain, Ref<Object> volume) {
    curtain.OnOpen.Add(this, [volume] { volume->SetLayer(LayerNamed("Ghost")); });
    curtain.OnClose.Add(this, [volume] { volume->SetLayer(LayerNamed("IgnoreRaycast")); });
}

void CurtainTriggerController::Report(bool entered) {
    if (entered) return onEnterTrigger.Invoke();
    // The caller has already stored the new flag. Someone in both volumes who leaves the left one
    // raises nothing; leaving the right one then raises the exit event.
    if (!isInLeftTrigger && !isInRightTrigger) onExitTriggers.Invoke();
}

void ShadowClosetController::Describe(Type<ShadowClosetController>& type) {
    using T = ShadowClosetController;
    type.Field("doorLeft", &T::doorLeft).Field("doorRight", &T::doorRight);
    type.Field("shadowLeft", &T::shadowLeft).Field("shadowRight", &T::shadowRight);
}

void ShadowClosetController::OnEnable() {
    for (const auto& door : {doorLeft, doorRight}) {
        door->OnOpen.Add(this, &ShadowClosetController::UpdateShadows);
        door->OnClose.Add(this, &ShadowClosetController::UpdateShadows);
    }
}

void ShadowClosetController::OnDisable() {
    if (doorLeft) doorLeft->Unsubscribe(*this);
    if (doorRight) doorRight->Unsubscribe(*this);
}

// Either door changes both halves, so each event works out the two again, with the doors' roles
// swapped.
void ShadowClosetController::UpdateShadows() {
    Shade(*shadowLeft, doorLeft->IsOpened(), doorRight->IsOpened());
    Shade(*shadowRight, doorRight->IsOpened(), doorLeft->IsOpened());
}

void TextBookController::Describe(Type<TextBookController>& type) {
    using T = TextBookController;
    type.Field("skinnedMeshRenderer", &T::skinnedMeshRenderer).Operation("SetOpenParameter", &T::SetOpenParameter);
    type.Operation("ToggleSkinnedMeshRenderer", &T::ToggleSkinnedMeshRenderer);
}

void TextBookController::SetOpenParameter(bool on) { Owner().Require<Animator>().SetBool("Open", on); }

// Only 1 shows the mesh; other numbers hide it.
void TextBookController::ToggleSkinnedMeshRenderer(int toggle) { skinnedMeshRenderer->SetEnabled(toggle == 1); }

void FanController::Describe(Type<FanController>& type) {
    using T = FanController;
    type.Field("source", &T::source).Field("maxFanSpeed", &T::maxFanSpeed);
    type.Operation("StartChangingSpeed", &T::StartChangingSpeed)
        .Operation("ChangeVolumeWithSpeed", &T::ChangeVolumeWithSpeed);
}

void FanController::OnStart() {
    // VolumeAt scales from this, and it is 0 until now, so a speed change before the start would
    // silence the source.
    if (source) defaultVolume = source->volume;
}

void FanController::ChangeVolumeWithSpeed(float fanSpeed) {
    // With a default volume of 0.8 and a top speed of 4, speed 2 gives 0.4.
    if (source) source->volume = VolumeAt(fanSpeed);
}

Sequence FanController::ChangeSpeed(float target) {
    const Ref<Animator> animator = Owner().Require<Animator>();
    // Starting from the present values lets a ramp that replaces another carry on without a jump.
    const float speed = animator->GetFloat("FanSpeed"), volume = source ? source->volume : 0;
    for (float elapsed = 0; elapsed < kFanRampSeconds; elapsed += Time::Delta()) {
        const float share = elapsed / kFanRampSeconds;
        animator->SetFloat("FanSpeed", std::lerp(speed, target, share));
        if (source) source->volume = std::lerp(volume, VolumeAt(target), share);
        co_await NextFrame();
    }
    // The loop ends with the last share still below 1, so the exact target is set here.
    animator->SetFloat("FanSpeed", target);
    ChangeVolumeWithSpeed(target);
}

}  // namespace tiptoe
