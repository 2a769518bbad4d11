/*
 * Drives a settings panel that puts characters into chosen states by hand. A dropdown shows one
 * character's page; each page has its own state list, start button, reset button and scale
 * control, wired up at start. Starting a choice forces a state, enters a role, raises a desire or
 * plays an animation, depending on the character. Dad needs his animator cleared before several of
 * these, as flags and triggers from the earlier state would otherwise carry over.
 */
#include "characters/framework/NpcSettings.h"

#include "characters/dad/DadPunishments.h"
#include "characters/dad/DadRoutine.h"
#include "characters/mom/MomOwnStates.h"
#include "characters/mom/MomPunishments.h"
#include "characters/mom/MomRoutine.h"
#include "characters/others/DogStates.h"
#include "core/settings/ChangeValue.h"
#include "engine/animation/Animator.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"

namespace tiptoe {

namespace {

/// Strong enough for the character to act on it by its own rules.
constexpr float kUrge = 8;

// Replaces the current state at once with a new S, whatever the character was doing.
template <class S, class Who>
void Force(Who& who) {
    who.NextState(std::make_shared<S>());
}

template <class S>
void Punish(Parent& parent) {
    // Set before the change, so the punishment state already finds the player marked as caught
    // when it begins.
    parent.isPlayerCatched = true;
    Force<S>(parent);
}

}  // namespace

void NpcControls::Describe(Type<NpcControls>& type) {
    using T = NpcControls;
    type.Field("panelSetting", &T::panelSetting)
        .Field("dropdownState", &T::dropdownState)
        .Field("changeScale", &T::changeScale);
    type.Field("buttonStartSelectedState", &T::buttonStartSelectedState).Field("buttonReset", &T::buttonReset);
}

void NpcSettings::Describe(Type<NpcSettings>& type) {
    using T = NpcSettings;
    type.Field("dropdownNpc", &T::dropdownNpc).Field("pages", &T::pages);
    type.Field("animatorVavi", &T::animatorVavi).Field("animatorRadu", &T::animatorRadu);
    type.Operation("OnScaleMomChanged", &T::OnScaleChanged<kMom>)
        .Operation("OnScaleDadChanged", &T::OnScaleChanged<kDad>)
        .Operation("OnScaleDogChanged", &T::OnScaleChanged<kDog>)
        .Operation("OnScaleVaviChanged", &T::OnScaleChanged<kVavi>)
        .Operation("OnScaleRaduChanged", &T::OnScaleChanged<kRadu>);
}

void NpcSettings::OnStart() {
    using T = NpcSettings;
    mom = Mom::Instance();
    dad = Dad::Instance();
    dog = Dog::Instance();
    dropdownNpc->onValueChanged.Add(this, &T::OnDropdownNpcValueChanged);
    // Called once by hand so that the page for the initial selection shows before the dropdown is
    // first changed.
    OnDropdownNpcValueChanged(dropdownNpc->Value());
    Connect(kMom, &T::OnStartSelectedStateMomClicked, &T::OnResetMomClicked, &T::OnScaleChanged<kMom>);
    Connect(kDad, &T::OnStartSelectedStateDadClicked, &T::OnResetDadClicked, &T::OnScaleChanged<kDad>);
    Connect(kDog, &T::OnStartSelectedStateDogClicked, &T::OnResetDogClicked, &T::OnScaleChanged<kDog>);
    Connect(kVavi, &T::OnStartSelectedStateVaviClicked, &T::OnResetVaviClicked, &T::OnScaleChanged<kVavi>);
    Connect(kRadu, &T::OnStartSelectedStateRaduClicked, &T::OnResetRaduClicked, &T::OnScaleChanged<kRadu>);
}

void NpcSettings::Connect(Page page, void (NpcSettings::*start)(), void (NpcSettings::*reset)(),
                          void (NpcSettings::*scale)(float)) {
    // The pages list is indexed by Page, so its entries have to stand in the same order as the
    // enum and as the options of the dropdown.
    const NpcControls& controls = pages[page];
    controls.buttonStartSelectedState->onClick.Add(this, start);
    controls.buttonReset->onClick.Add(this, reset);
    controls.changeScale->OnValueChanged.Add(this, scale);
}

Object* NpcSettings::Body(Page page) const {
    // This order must also match Page, or a scale control would resize another character. A
    // character that is absent gives null, and its scale control then does nothing.
    const Component* character =
        std::array<const Component*, 5>{mom.Get(), dad.Get(), dog.Get(), animatorVavi.Get(), animatorRadu.Get()}[page];
    return character ? &character->Owner() : nullptr;
}

template <NpcSettings::Page page>
void NpcSettings::OnScaleChanged(float scale) {
    if (Object* body = Body(page)) body->SetLocalScale(Vec3(scale));
}

void NpcSettings::OnDropdownNpcValueChanged(int index) {
    // One page is active at a time; an index that matches no page hides them all.
    for (int page = 0; page < pages.Count(); ++page) pages[page].panelSetting->SetActive(page == index);
}

int NpcSettings::Choice(Page page) const { return pages[page].dropdownState->Value(); }

void NpcSettings::OnStartSelectedStateMomClicked() {
    // The case numbers are positions in the page's dropdown, so reordering its options means
    // reordering the cases. A value without a case does nothing.
    switch (Choice(kMom)) {
        case 0: return Force<MomCookState>(*mom);
        // Changes no state here: the current one goes on, and the raised desire is left for Mom's
        // own rules to act on.
        case 1: mom->desire = kUrge; return;
        case 2: return mom->Enter(Role::CheckPlayer);
        case 3: return Force<MomOpenWindowState>(*mom);
        // The events are started first, while Mom is still in her earlier state.
        case 4: mom->StartEvents("ActivateDoorGate"); return Force<MomChildrenState>(*mom);
        case 5: return mom->Enter(Role::Chase);
        case 6: return mom->Enter(Role::Seek);
        case 7: return Punish<MomPunishmentBroomState>(*mom);
        case 8: return Punish<MomPunishmentMopState>(*mom);
        case 9: return Punish<MomPunishmentToiletState>(*mom);
    }
}

void NpcSettings::OnStartSelectedStateDadClicked() {
    // Brings Dad back to his movement blend from any pose, such as sleep, before the role takes
    // over.
    const auto getUp = [this](Role role) {
        DadAnimReset();
        dad->anim->Play("Blend Tree");
        dad->Enter(role);
    };
    switch (Choice(kDad)) {
        case 0: return Force<DadWatchTVState>(*dad);
        case 1: dad->desire = kUrge; return;
        case 2:
            // Has to come before the flags below, because it sets isMovement to true and Sleep to
            // false, the reverse of what sleeping needs.
            DadAnimReset();
            // Halts the agent so that Dad does not slide along his old path while lying down.
            dad->StopAgent();
            dad->anim->SetBool("isMovement", false);
            dad->anim->SetBool("Sleep", true);
            dad->anim->Play("SleepStart");
            return Force<DadSleepState>(*dad);
        case 3: return dad->CheckPhone();
        case 4: return dad->Enter(Role::CheckPlayer);
        case 5: return getUp(Role::Chase);
        case 6: return getUp(Role::Seek);
        // Clears the animator before the punishment starts, so a leftover Sleep flag or waiting
        // trigger does not disturb it.
        case 7: DadAnimReset(); return Punish<DadPunishmentRunningState>(*dad);
        case 8: DadAnimReset(); return Punish<DadPunishmentSquatState>(*dad);
    }
}

void NpcSettings::OnStartSelectedStateDogClicked() {
    switch (Choice(kDog)) {
        case 0: return dog->StartIdleState();
        // Like the desires of the parents, this leaves the current state running.
        case 1: dog->desireToSleep = kUrge; return;
        case 2: return Force<DogBarkState>(*dog);
        case 3: return dog->PutMeat();
    }
}

void NpcSettings::PlayChoice(Page page, Animator& animator, const std::array<const char*, 3>& states) const {
    // A choice past the end of the names plays nothing. The signed size keeps the comparison with
    // the int choice free of sign conversion.
    if (Choice(page) < std::ssize(states)) animator.Play(states[Choice(page)]);
}

void NpcSettings::OnStartSelectedStateVaviClicked() {
    PlayChoice(kVavi, *animatorVavi, {"Idle A", "Vavi Dance A", "Punching Bag"});
}

void NpcSettings::OnStartSelectedStateRaduClicked() {
    PlayChoice(kRadu, *animatorRadu, {"Idle A", "Dance A", "Twerk"});
}

void NpcSettings::OnResetMomClicked() {
    // Clears the mark on the other parent, which Punish may have set; Mom herself goes through her
    // Reset role.
    dad->isPlayerCatched = false;
    mom->Enter(Role::Reset);
}

void NpcSettings::OnResetDadClicked() {
    mom->isPlayerCatched = false;
    dad->Enter(Role::Reset);
}

void NpcSettings::OnResetDogClicked() {
    // Dropped before going idle, so an urge raised from this panel does not send the dog to sleep
    // again.
    dog->desireToSleep = 0;
    dog->StartIdleState();
}

void NpcSettings::OnResetVaviClicked() { animatorVavi->Play("Idle A"); }

void NpcSettings::OnResetRaduClicked() { animatorRadu->Play("Idle D"); }

// Leaves the animator with movement on, the lying and attic flags off and no listed trigger
// waiting. It plays no animation itself, so callers choose the pose afterwards.
void NpcSettings::DadAnimReset() {
    dad->anim->SetBool("isMovement", true);
    for (const char* flag : {"Attic", "Sleep"}) dad->anim->SetBool(flag, false);
    // A trigger that was set but not yet used would otherwise fire later, in the middle of the new
    // state. The names must match the animator's parameters.
    for (const char* trigger :
         {"WatchTV", "Check", "LookAround", "Phone", "NoticeEvidence", "Swears", "Gesture_A", "Angry_B", "Angry_C",
          "Panel", "MoveNightstand", "Drink", "Pissing", "WashHand", "Kick"}) {
        dad->anim->ResetTrigger(trigger);
    }
}

}  // namespace tiptoe
