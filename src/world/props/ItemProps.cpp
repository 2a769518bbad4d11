/*
 * Behaviours for things that are taken, tipped out or broken. A taken item is released to physics
 * on its interactable's open event, and a tagged item is taken by triggering its interactable from
 * code. A turned container is watched every frame until its contents leave it. The glass shards'
 * poses are recorded at the start, so that Reset can put them back.
 */
#include "world/props/ItemProps.h"

#include "core/interactions/Interactable.h"
#include "core/inventory/Inventory.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Find.h"
#include "monetisation/ads/AdsManager.h"
#include "world/environment/SwitchFollowers.h"

namespace tiptoe {
namespace {}  // namespace

void MeatinMicrowave::Describe(Type<MeatinMicrowave>& type) {
    using T = MeatinMicrowave;
    type.Field("meat", &T::meat).Field("active", &T::active);
    type.Operation("ToggleActive", &T::ToggleActive).Operation("ToggleSetActiveMeat", &T::ToggleSetActiveMeat);
}

void MeatinMicrowave::ToggleSetActiveMeat(bool on) {
    // While the flag is off this neither shows nor hides the meat.
    if (active) meat->SetActive(on);
}

void UpdateStateItemAfterTake::OnCreate() {
    interactable = Owner().Require<Interactable>();
    // A body added here is kinematic, so the item stays where it was placed until ComeLoose frees
    // it. A body already there keeps its settings.
    if (!Owner().Get<Rigidbody>()) Owner().Add<Rigidbody>([](Rigidbody& body) { body.SetKinematic(true); });
}

void UpdateStateItemAfterTake::OnEnable() { interactable->OnOpen.Add(this, &UpdateStateItemAfterTake::ComeLoose); }

void UpdateStateItemAfterTake::OnDisable() {
    if (interactable) interactable->Unsubscribe(*this);
}

void UpdateStateItemAfterTake::ComeLoose() {
    // An item named "Vase" is reported as "VasePicked", so renaming the object renames the event.
    const std::string event = Owner().Name() + "Picked";
    Log::Info("{}", event);
    AdsManager::Analytics(event);
    Owner().Require<Rigidbody>().SetKinematic(false);
    Owner().SetLayer(LayerNamed("Items"));
    if (auto* look = Owner().Get<FrenselController>()) {
        look->SwitchToLight();
        look->SetEnabled(false);
    }
}

void TakeItemWithTag::Describe(Type<TakeItemWithTag>& type) {
    using T = TakeItemWithTag;
    type.Field("tagItem", &T::tagItem).Field("inventory", &T::inventory).Operation("TakeItem", &T::TakeItem);
}

void TakeItemWithTag::TakeItem() {
    // With no inventory set, the check is skipped and the item is taken.
    if (inventory && inventory->HasItemWithID("Hose")) return;
    if (Object* found = FindWithTag(tagItem)) {
        itemInteract = found->Require<Interactable>();
        itemInteract->Interact();
    }
}

void SpillWhenTurned::Describe(Type<SpillWhenTurned>& type) {
    using T = SpillWhenTurned;
    type.Field("contents", &T::contents).Field("tilt", &T::tilt).Field("landing", &T::landing);
    type.Field("onSpilled", &T::onSpilled);
}

void SpillWhenTurned::OnUpdate() {
    // Once spilled, the contents are no longer inside, so this returns early and the event isn't
    // raised again unless they are put back. At the default tilt of 100 a vase lying on its side,
    // at 90 degrees, still holds them.
    if (!contents->IsInside(Owner()) || Angle(Owner().Up(), kUp) < tilt) return;
    contents->SetParent(nullptr);
    // The move comes before the body is freed, so that it starts falling from the clear spot.
    if (landing && !HasRoom()) contents->SetPose(landing->Position(), landing->Rotation());
    if (Rigidbody* body = contents->Get<Rigidbody>()) body->SetKinematic(false);
    onSpilled.Invoke();
}

bool SpillWhenTurned::HasRoom() {
    const Collider* own = contents->Get<Collider>();
    // Without a collider there is nothing to test, and the contents fall from where they are.
    if (!own) return true;
    // The child who holds it is no obstacle.
    Physics::OverlapBox(overlapping, own->WorldBounds(), ~LayerMask::Named({"IgnoreRaycast", "Player"}),
                        Triggers::Ignore);
    // The contents' own colliders don't count, and an empty list means there is room.
    return std::ranges::all_of(overlapping,
                               [this](const Collider* other) { return other->Owner().IsInside(*contents); });
}

void ResetGlassShards::Describe(Type<ResetGlassShards>& type) {
    type.Field("shards", &ResetGlassShards::shards).Operation("Reset", &ResetGlassShards::Reset);
}

void ResetGlassShards::OnStart() {
    for (const Ref<Object>& shard : shards) {
        // Entry i of both lists belongs to shard i, which Reset relies on. The poses are local, so
        // they still fit if the parent has moved.
        originalPositions.push_back(shard->LocalPosition());
        originalRotations.push_back(shard->LocalRotation());
    }
}

void ResetGlassShards::Reset() {
    for (size_t i = 0; i < shards.size(); ++i) {
        // Made kinematic first, so that physics no longer drives the shard as it is put back.
        shards[i]->Require<Rigidbody>().SetKinematic(true);
        shards[i]->SetLocalPosition(originalPositions[i]);
        shards[i]->SetLocalRotation(originalRotations[i]);
    }
}

}  // namespace tiptoe
