/*
 * Turns hits into removal for two kinds of mess. Damage counts health down; at zero a pile is
 * marked and OnUpdate changes it frame by frame until Remove, while a spot starts its clip and
 * waits for DeleteDirt. Both paths raise a shared event before they switch the object off.
 */
#include "world/chores/Mess.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/base/PerRun.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "world/chores/ChoreTools.h"

namespace tiptoe {
namespace {

constexpr float kShrinkRate = 10, kGoneScale = 0.1f;
constexpr float kSinkRate = 0.3f, kSinkDepth = 1;

struct Cleared {
    Event<> garbage, dirt;
};

}  // namespace

Event<>& Garbage::OnRemoved() { return PerRun<Cleared>().garbage; }

Event<>& Dirt::OnDeleted() { return PerRun<Cleared>().dirt; }

void Garbage::Describe(Type<Garbage>& type) {
    using T = Garbage;
    type.Field("health", &T::health).Field("broomController", &T::broomController);
    type.Field("isNeedScale", &T::isNeedScale).Field("isNeedDown", &T::isNeedDown);
    type.Field("isSnow", &T::isSnow).Field("downDuration", &T::downDuration).Operation("Damage", &T::Damage);
}

void Garbage::OnEnable() {
    // A pile put away while sinking lies below its place. It has to go back before initialPosition
    // is read again, or each reuse would start lower than the last.
    if (isNeedDown) Owner().SetPosition(initialPosition);
    isNeedScale = isNeedDown = false;
    downTimer = 0;
    initialPosition = Owner().Position();
    Owner().SetLocalScale(Vec3{1});
}

void Garbage::Damage() {
    if (--health > 0) return;
    broomController->AddGarbage();
    (isSnow ? isNeedDown : isNeedScale) = true;
}

void Garbage::OnUpdate() {
    if (isNeedScale) Shrink();
    if (isNeedDown) Sink();
}

void Garbage::Shrink() {
    // At 0.02 seconds a frame the scale is multiplied by 0.8. The clamp stops a frame longer than
    // 0.1 seconds from turning the scale negative; it becomes zero and the pile goes at once.
    Owner().SetLocalScale(Owner().LocalScale() * (1 - Clamp01(kShrinkRate * Time::Delta())));
    if (Length(Owner().LocalScale()) < kGoneScale) Remove();
}

void Garbage::Sink() {
    downTimer += kSinkRate * Time::Delta();
    // With the default downDuration of 3 and 0.3 added a second, sinking takes ten seconds. A
    // duration of 0 counts as sunk straight away, so the division below is not reached.
    const bool sunk = downTimer >= downDuration;
    Owner().SetPosition(initialPosition - kUp * kSinkDepth * (sunk ? 1 : downTimer / downDuration));
    if (sunk) Remove();
}

void Garbage::Remove() {
    OnRemoved().Raise();
    Owner().SetActive(false);
}

void Dirt::Describe(Type<Dirt>& type) {
    type.Field("health", &Dirt::health).Operation("Damage", &Dirt::Damage).Operation("DeleteDirt", &Dirt::DeleteDirt);
}

void Dirt::OnCreate() {
    dirtAnim = Owner().Get<ClipPlayer>();
    boxColl = Owner().Get<Collider>();
}

void Dirt::OnEnable() {
    // A spot that is used again shows in full, even if it was put away while fading.
    dirtAnim->Sample(*dirtAnim->Default(), 0);
    boxColl->SetEnabled(true);
}

void Dirt::Damage() {
    if (--health > 0) return;
    dirtAnim->Play();
    // The spot takes no more hits while its clip fades it; DeleteDirt and OnEnable turn the
    // collider on again.
    boxColl->SetEnabled(false);
}

void Dirt::DeleteDirt() {
    OnDeleted().Raise();
    Owner().SetActive(false);
    boxColl->SetEnabled(true);
}

}  // namespace tiptoe
