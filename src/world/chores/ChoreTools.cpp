/*
 * Works the cleaning tools from the held interact input. While it is held, a floor tool's trigger
 * is on and the toilet brush, if near enough, is out; the animators' "Speed" climbs and afterwards
 * sinks back. The trigger classes turn what they touch into damage on a mess of their own kind.
 */
#include "world/chores/ChoreTools.h"

#include "core/interactions/Interactable.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "world/chores/Mess.h"

namespace tiptoe {
namespace {

constexpr float kSpeedUpRate = 2, kSlowDownRate = 1;
constexpr float kToiletReach = 1.1f;
constexpr float kBrushTurnDegrees = 30;

void RampSpeed(Animator& animator, bool working) {
    // Speed climbs from 0 to 1 in half a second and sinks back in a whole one. The animator itself
    // holds the value, so letting go halfway turns the ramp round from where it is.
    const float rate = working ? kSpeedUpRate : -kSlowDownRate;
    animator.SetFloat("Speed", std::clamp(animator.GetFloat("Speed") + rate * Time::Delta(), 0.f, 1.f));
}

template <class Mess>
void Hit(const Collider& other, std::string_view tag) {
    // The tag has to match and the component has to be there; a tagged object without it is passed
    // over.
    if (!other.Owner().HasTag(tag)) return;
    if (Mess* mess = other.Owner().Get<Mess>()) mess->Damage();
}

}  // namespace

void FloorTool::OnUpdate() {
    const bool pressed = Input::ButtonHeld("Interact") || Input::KeyHeld(Key::E);
    // The trigger is on only during work, so carrying the tool over a mess does nothing.
    trigger->SetEnabled(pressed);
    RampSpeed(*anim, pressed);
}

void BroomController::Describe(Type<BroomController>& type) {
    using T = BroomController;
    type.Field("animBroom", &T::anim).Field("triggerBroom", &T::trigger);
    type.Field("particleDust", &T::particleDust).Field("particleSweep", &T::particleSweep);
    type.Operation("AddDust", &T::AddDust).Operation("AddGarbage", &T::AddGarbage);
}

void BroomController::AddDust() { particleDust->Play(); }

void BroomController::AddGarbage() { particleSweep->Play(); }

void MopController::Describe(Type<MopController>& type) {
    type.Field("animMop", &MopController::anim).Field("triggerMop", &MopController::trigger);
}

void ToiletBrushController::Describe(Type<ToiletBrushController>& type) {
    using T = ToiletBrushController;
    type.Field("animUpDown", &T::animUpDown).Field("animLeftRightDown", &T::animLeftRightDown);
    type.Field("animLeak", &T::animLeak).Field("capToilet", &T::capToilet);
    type.Field("lookTarget", &T::lookTarget).Field("cameraPlayer", &T::cameraPlayer);
    type.Field("toiletBrush", &T::toiletBrush).Field("toiletBrushInHand", &T::toiletBrushInHand);
}

void ToiletBrushController::OnUpdate() {
    // Follows the ramp, not the button, so the turning gathers and loses pace: 30 degrees a second
    // at full Speed, 15 at half. The value read is the one the last update left.
    toiletBrush->Rotate({0, kBrushTurnDegrees * animLeftRightDown->GetFloat("Speed") * Time::Delta(), 0});

    const bool scrubbing =
        Input::ButtonHeld("Interact") && Distance(cameraPlayer->Position(), lookTarget->Position()) < kToiletReach;
    // One of the two brushes shows at a time: the one in the hand, or the one at work.
    toiletBrushInHand->SetActive(!scrubbing);
    toiletBrush->SetActive(scrubbing);
    // Scrubbing lasts many frames, so the cap is asked to open only while it is not yet open.
    if (scrubbing && !capToilet->IsOpened()) capToilet->NpcForceOpen();
    // Ramped in both cases, since the animators also have to slow down once scrubbing ends.
    for (const Ref<Animator>& animator : {animUpDown, animLeftRightDown, animLeak}) RampSpeed(*animator, scrubbing);
}

void BroomTrigger::OnTriggerEnter(Collider& other) { Hit<Garbage>(other, "Garbage"); }

void MopTrigger::OnTriggerEnter(Collider& other) { Hit<Dirt>(other, "Dirt"); }

}  // namespace tiptoe
