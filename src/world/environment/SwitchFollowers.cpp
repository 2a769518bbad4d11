/*
 * Makes objects follow a light switch, whose open state means lit. SwitchFollower turns the
 * switch's two events into Apply calls, and the derived classes decide what darkness does, either
 * to a collider or to the materials of renderers. Subscriptions last from OnEnable to OnDisable,
 * and the base's OnStart applies a set starting state without asking the switch. MirrorSwitch
 * stands apart and is told its state by calls, while LightMapEnterenceController weighs a switch
 * against a door and fires event lists.
 */
#include "world/environment/SwitchFollowers.h"

#include "core/interactions/Interactable.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace tiptoe {

void SwitchFollower::Describe(Type<SwitchFollower>& type) {
    using T = SwitchFollower;
    type.Field("lightToggle", &T::lightToggle).Field("darkOnStart", &T::darkOnStart);
    type.Operation("SwitchToDark", &T::SwitchToDark).Operation("SwitchToLight", &T::SwitchToLight);
}

void SwitchFollower::OnEnable() {
    // A switch given later through SetNewLightToggle is subscribed to at the next OnEnable; until
    // then the events of the old one still drive Apply.
    followed = lightToggle;
    if (!followed) return;
    followed->OnOpen.Add(this, &SwitchFollower::SwitchToLight);
    followed->OnClose.Add(this, &SwitchFollower::SwitchToDark);
}

void SwitchFollower::OnDisable() {
    if (followed) followed->Unsubscribe(*this);
}

void DarkController::Describe(Type<DarkController>& type) {
    type.Base<SwitchFollower>();
    type.Field("invert", &DarkController::invert);
}

// Apply uses this reference without a check, so it has to be set before the first Apply.
void DarkController::OnCreate() { toDarkCollider = &Owner().Require<Collider>(); }

// The inequality flips the result when `invert` is set. Dark with `invert` false enables the
// collider; dark with `invert` true disables it.
void DarkController::Apply(bool dark) { toDarkCollider->SetEnabled(dark != invert); }

void MaterialFollower::Describe(Type<MaterialFollower>& type) {
    using T = MaterialFollower;
    type.Base<SwitchFollower>();
    type.Field("checkStateToggleOnEnable", &T::checkStateToggleOnEnable).Field("meshRenderers", &T::meshRenderers);
    type.Field("lightMaterial", &T::lightMaterial).Field("darkMaterial", &T::darkMaterial);
    type.Operation("SetNewLightToggle", &T::SetNewLightToggle);
    type.Operation("SetNewLightMaterial", &T::SetNewLightMaterial);
    type.Operation("SetNewDarkMaterial", &T::SetNewDarkMaterial);
}

void MaterialFollower::OnEnable() {
    // No events arrive while this is disabled, so the switch may have changed unnoticed; its
    // present state is read before listening resumes.
    CatchUpWithSwitch();
    SwitchFollower::OnEnable();
}

void MaterialFollower::OnStart() {
    SwitchFollower::OnStart();
    // Has to come after the base call, which applies darkOnStart and would otherwise undo what the
    // switch says. With checkStateToggleOnEnable off, darkOnStart stands.
    CatchUpWithSwitch();
}

void MaterialFollower::CatchUpWithSwitch() {
    // Open means lit and Apply takes darkness, hence the negation.
    if (lightToggle && checkStateToggleOnEnable) Apply(!lightToggle->IsOpened());
}

void MaterialFollower::Dress(const List<Ref<Renderer>>& renderers, int slot, bool dark) const {
    for (const auto& renderer : renderers) {
        // The slot is held against each renderer's own count: with two materials, slots 0 and 1
        // can be replaced and slot 2 is passed over. The signed size keeps the comparison with an
        // int free of conversion.
        if (!renderer || slot >= std::ssize(renderer->Materials())) continue;
        renderer->Materials()[slot] = dark ? darkMaterial : lightMaterial;
    }
}

void FrenselController::Describe(Type<FrenselController>& type) {
    type.Base<MaterialFollower>();
    type.Field("skinnedMeshRenderers", &FrenselController::skinnedMeshRenderers);
}

// Both lists get the same pair of materials, so they change together.
void FrenselController::Apply(bool dark) {
    Dress(meshRenderers, 0, dark);
    Dress(skinnedMeshRenderers, 0, dark);
}

void FrenselControllerWithIndex::Describe(Type<FrenselControllerWithIndex>& type) {
    type.Base<MaterialFollower>();
    type.Field("materialIndex", &FrenselControllerWithIndex::materialIndex);
}

void MirrorSwitch::Describe(Type<MirrorSwitch>& type) {
    using T = MirrorSwitch;
    type.Field("lightOnDayMaterial", &T::lightOnDayMaterial).Field("lightOffDayMaterial", &T::lightOffDayMaterial);
    type.Field("lightOnNightMaterial", &T::lightOnNightMaterial);
    type.Field("lightOffNightMaterial", &T::lightOffNightMaterial);
    type.Field("meshRenderers", &T::meshRenderers).Field("isLightOn", &T::isLightOn).Field("isNight", &T::isNight);
    type.Operation("ToggleSwitchLightState", &T::ToggleSwitchLightState).Operation("ToggleNight", &T::ToggleNight);
}

// Changes only the lamp's half of the state; the day or night half stays, and the look is worked
// out again from both.
void MirrorSwitch::ToggleSwitchLightState(bool on) {
    isLightOn = on;
    UpdateMaterial();
}

void MirrorSwitch::ToggleNight(bool on) {
    isNight = on;
    UpdateMaterial();
}

void MirrorSwitch::UpdateMaterial() {
    // Night or day picks a pair of materials, then the lamp picks one of the two. With isNight
    // true and isLightOn false, the renderers get lightOffNightMaterial.
    const auto& on = isNight ? lightOnNightMaterial : lightOnDayMaterial;
    const auto& off = isNight ? lightOffNightMaterial : lightOffDayMaterial;
    for (const auto& renderer : meshRenderers) renderer->SetMaterial(isLightOn ? on : off);
}

void LightMapEnterenceController::Describe(Type<LightMapEnterenceController>& type) {
    using T = LightMapEnterenceController;
    type.Field("lightToggle", &T::lightToggle).Field("door", &T::door);
    type.Field("onDoorOpened", &T::onDoorOpened).Field("onDoorClosed", &T::onDoorClosed);
    type.Field("onToggleOn", &T::onToggleOn).Field("onToggleOff", &T::onToggleOff);
    type.Operation("UpdateStateLightMapToggle", &T::UpdateStateLightMapToggle);
    type.Operation("UpdateStateLightMapDoor", &T::UpdateStateLightMapDoor);
}

void LightMapEnterenceController::OnEnable() {
    using T = LightMapEnterenceController;
    // Without a switch, the door is not listened to either. With one, a door must be set as well,
    // because it is used directly below.
    if (!lightToggle) return;
    // Opening and closing share one handler that asks for the state itself, so it relies on
    // IsOpened already giving the new state when the event fires.
    lightToggle->OnOpen.Add(this, &T::UpdateStateLightMapToggle);
    lightToggle->OnClose.Add(this, &T::UpdateStateLightMapToggle);
    door->OnOpen.Add(this, &T::UpdateStateLightMapDoor);
    door->OnClose.Add(this, &T::UpdateStateLightMapDoor);
}

void LightMapEnterenceController::OnDisable() {
    if (lightToggle) lightToggle->Unsubscribe(*this);
    if (door) door->Unsubscribe(*this);
}

// The switch counts only while the door is open. If the door is open and the switch goes off,
// onToggleOff fires; behind a closed door nothing does.
void LightMapEnterenceController::UpdateStateLightMapToggle() {
    if (door->IsOpened()) (lightToggle->IsOpened() ? onToggleOn : onToggleOff).Invoke();
}

// The same rule from the other side: the door counts only while the light is on, so opening it on
// a dark room fires neither list.
void LightMapEnterenceController::UpdateStateLightMapDoor() {
    if (lightToggle->IsOpened()) (door->IsOpened() ? onDoorOpened : onDoorClosed).Invoke();
}

}  // namespace tiptoe
