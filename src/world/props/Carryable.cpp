#include "world/props/Carryable.h"

#include "core/interactions/InteractionRaycaster.h"
#include "core/inventory/InventoryMessageController.h"
#include "core/localisation/Localization.h"
#include "core/player/FP_Control.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Find.h"

namespace tiptoe {
namespace {

constexpr int kItemsLayer = 6;
constexpr LayerMask kGround = LayerMask::Of(0);
/// What a box set down must not cut into: the scenery, the player and the parents.
const LayerMask kObstacles = LayerMask::Of(0) | LayerMask::Of(7) | LayerMask::Of(8);
/// The ray down meets a box's top, not its edge, when the upward part of the surface's normal is above this.
constexpr float kFlatTop = 0.7f;
/// The share of its edge that the room test looks at on top of another box, which it may stand turned on. On the
/// ground it needs nearly all of it: set down against a neighbour, it would shove it.
constexpr float kCore = 0.7f, kAlmostAll = 0.96f;
constexpr float kMessageSeconds = 2;
/// The nearest to the eyes that it is held.
constexpr float kClosestHold = 0.4f;
/// It is held low, its top just over the line of sight, so that he sees where he goes; its origin is at its foot.
constexpr float kBelowSight = 0.8f;
/// E counts while it is held, so after a lift or a set-down every box ignores the hand for this long: the same press
/// would otherwise lift the box behind the one just set down.
constexpr float kHandsOffSeconds = 0.4f;

Quat Heading(Vec3 forward) { return LookRotation(Flat(forward)); }

}  // namespace

void Carryable::Describe(Type<Carryable>& type) {
    using T = Carryable;
    type.Field("size", &T::size).Field("holdDistance", &T::holdDistance);
    type.Field("setDownDistance", &T::setDownDistance).Field("noRoomText", &T::noRoomText);
    type.Property("IsCarried", &T::IsCarried);
}

void Carryable::OnCreate() {
    InteractionCompanion::OnCreate();
    body = Owner().Require<Rigidbody>();
    collider = Owner().Require<Collider>();
    restingLayer = Owner().GetLayer();
}

void Carryable::OnCheckContent() { Localization::CheckPhrase(*this, noRoomText); }

void Carryable::OnLateUpdate() {
    if (Time::Now() >= handsOffUntil) _targetInteraction->SetInteractionState(true);
    const Object* eyes = Eyes();
    if (carried && !eyes) return Drop();
    if (_targetInteraction->IsOpened() != carried) {
        for (Carryable* box : FindAll<Carryable>()) box->HandsOff();
        if (!carried) {
            Lift();
        } else if (!SetDown(*eyes)) {
            // Still in his hands.
            _targetInteraction->ForceOpen();
            if (InventoryMessageController::Instance)
                InventoryMessageController::Instance->DisplayMessage(noRoomText, kMessageSeconds);
        }
    }
    if (carried && eyes) Hold(*eyes);
}

const Object* Carryable::Eyes() {
    if (!hand) hand = Find<InteractionRaycaster>();
    if (!hand || !hand->Owner().IsActive() || !hand->interactableEnabled || !hand->raycastOrigin) return nullptr;
    const auto* control = hand->Owner().Get<FP_Control>();
    return control && !control->enableController ? nullptr : hand->raycastOrigin.Get();
}

void Carryable::HandsOff() {
    _targetInteraction->SetInteractionState(false);
    handsOffUntil = Time::Now() + kHandsOffSeconds;
}

void Carryable::Lift() {
    carried = true;
    body->SetKinematic(true);
    // A trigger, so that it shoves nothing aside, and on the items' layer, so that it never shoves him; the hand still
    // finds it under the crosshair, which is how he sets it down.
    collider->SetTrigger(true);
    Owner().SetLayer(kItemsLayer);
}

void Carryable::Hold(const Object& eyes) {
    // Along the line of sight, so that the crosshair stays on it, and drawn in before a wall rather than through it.
    float distance = holdDistance;
    if (const auto wall =
            Physics::Raycast(eyes.Position(), eyes.Forward(), holdDistance + size / 2, kObstacles, Triggers::Ignore))
        distance = std::max(wall->distance - size / 2, kClosestHold);
    Owner().SetPosition(eyes.Position() + eyes.Forward() * distance - kUp * (size * kBelowSight));
    Owner().SetRotation(Heading(eyes.Forward()));
}

bool Carryable::FindSpot(const Object& eyes, Vec3& position, Quat& rotation) const {
    const Vec3 ahead = Normalized(Flat(eyes.Forward()));
    const Vec3 above = eyes.Position() + ahead * setDownDistance;
    const std::optional<RayHit> ground = Physics::Raycast(above, -kUp, kInfinity, kGround, Triggers::Ignore);
    if (!ground) return false;

    const Object* below = ground->object;
    const bool onBox = below && below->Get<Carryable>() && ground->normal.y > kFlatTop;
    position = onBox ? Vec3(below->Position().x, ground->point.y, below->Position().z) : ground->point;
    rotation = onBox ? below->Rotation() : Heading(ahead);

    const Vec3 middle = position + kUp * (size / 2);
    // Not through a wall or a fence, nor into anything.
    if (Physics::Linecast(eyes.Position(), middle, kObstacles, Triggers::Ignore)) return false;
    std::vector<Collider*> found;
    Physics::OverlapBox(found, Bounds::Around(middle, Vec3(size * (onBox ? kCore : kAlmostAll))), kObstacles,
                        Triggers::Ignore);
    return found.empty();
}

bool Carryable::SetDown(const Object& eyes) {
    Vec3 position;
    Quat rotation;
    if (!FindSpot(eyes, position, rotation)) return false;
    Rest(position, rotation);
    return true;
}

void Carryable::Drop() {
    const Vec3 held = Owner().Position() + kUp * (size / 2);
    const std::optional<RayHit> ground = Physics::Raycast(held, -kUp, kInfinity, kGround, Triggers::Ignore);
    Rest(ground ? ground->point : Owner().Position(), Owner().Rotation());
    _targetInteraction->ForceClose();
}

void Carryable::Rest(Vec3 position, Quat rotation) {
    carried = false;
    Owner().SetPosition(position);
    Owner().SetRotation(rotation);
    Owner().SetLayer(restingLayer);
    collider->SetTrigger(false);
    // Its body stays kinematic: a stack that gave under his feet would be no step at all.
}

}  // namespace tiptoe
