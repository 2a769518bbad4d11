/*
 * Shows the age and gender panel and stores its answers in the preferences. OnStart restores the
 * stored bracket through Select and opens the panel if none is stored or askOnce is off. Select is
 * the step shared by restoring and choosing: it moves the outline, sets chosenAge and wires the
 * button, but stores nothing. Continue stores the bracket, closes the panel, brings the loading
 * canvas back and releases the load held by TolvLoading. Gender is written as soon as it is
 * picked, without waiting for Continue.
 */
#include "monetisation/services/VerificationHjandler.h"

#include "core/localisation/Localization.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Find.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "monetisation/services/TolvLoading.h"

namespace tiptoe {
namespace {

constexpr std::string_view kAge = "Age";

}  // namespace

void VerificationHjandler::Describe(Type<VerificationHjandler>& type) {
    using T = VerificationHjandler;
    type.Field("Panel", &T::Panel).Field("Continue_btn", &T::Continue_btn);
    type.Field("CanvasOfTolvloading", &T::CanvasOfTolvloading).Field("SplashPanel", &T::SplashPanel);
    type.Field("dropdown", &T::dropdown).Field("OnResultText", &T::OnResultText);
    type.Field("ComingFromSplash", &T::ComingFromSplash).Field("Outlines", &T::Outlines);
    type.Field("askOnce", &T::askOnce).Field("chosenAge", &T::chosenAge);
    type.Operation("SaveAge", &T::SaveAge).Operation("ActivePanel", &T::ActivePanel);
    type.Operation("SelectMale", &T::SelectMale).Operation("SelectFemale", &T::SelectFemale);
    type.Operation("DisableContinue", &T::DisableContinue).Operation("OnDropdownChanged", &T::OnDropdownChanged);
}

// Inside the class this name hides the Prefs of the namespace, which is why the calls here spell
// out tiptoe::Prefs.
void VerificationHjandler::Prefs(std::string_view key, int value) { tiptoe::Prefs::SetInt(key, value); }

void VerificationHjandler::OnCreate() { ClaimInstance(instance, *this); }

void VerificationHjandler::OnStart() {
    Owner().MakePersistent();
    if (dropdown) dropdown->onValueChanged.Add(this, &VerificationHjandler::OnDropdownChanged);
    ComingFromSplash = true;
    // The bracket chosen at an earlier launch stays chosen; the first launch starts on the first bracket.
    const bool asked = tiptoe::Prefs::Has(kAge);
    // A stored index with no outline, say 7 when there are 5, falls back to bracket 0. With no
    // outlines at all, both calls fail and the button is not wired.
    if (!Select(tiptoe::Prefs::GetInt(kAge))) Select(0);
    if (!asked || !askOnce) ActivePanel();
}

bool VerificationHjandler::Select(int index) {
    // Refused before anything changes, so the earlier choice keeps its outline and stays in
    // chosenAge.
    if (index < 0 || index >= static_cast<int>(Outlines.size())) return false;
    for (const Ref<Object>& outline : Outlines) {
        if (outline) outline->SetActive(false);
    }
    if (Outlines[index]) Outlines[index]->SetActive(true);
    chosenAge = index;
    if (Continue_btn) {
        Continue_btn->Owner().SetActive(true);
        Continue_btn->SetInteractable(true);
        // Select runs again at each choice; without this, three choices would make one press run
        // Continue three times.
        Continue_btn->RemoveListeners();
        Continue_btn->onClick.Add(this, &VerificationHjandler::Continue);
    }
    return true;
}

void VerificationHjandler::SaveAge(int index) {
    // The index is stored only after Select accepts it, so a refused one does not reach the
    // preferences.
    if (!Select(index)) return Log::Warning("There is no age bracket {}", index);
    Prefs(kAge, index);
}

void VerificationHjandler::ActivePanel() {
    Panel->SetActive(true);
    if (CanvasOfTolvloading) {
        // Read before the canvas is sent to -1, because Continue puts this order back.
        loadingOrder = CanvasOfTolvloading->SortingOrder();
        CanvasOfTolvloading->SetSortingOrder(-1);
    }
    if (SplashPanel) SplashPanel->SetActive(false);
}

void VerificationHjandler::DisableContinue() {
    if (Continue_btn) Continue_btn->Owner().SetActive(false);
}

void VerificationHjandler::OnDropdownChanged(int index) {
    // The index is stored as it comes: 0 reads as Male and any other value as Female, matching
    // SelectMale and SelectFemale, so the dropdown's options must keep that order.
    Prefs("Gender", index);
    if (OnResultText) OnResultText->SetText(Localization::Translate(index != 0 ? "Female" : "Male"));
}

void VerificationHjandler::OnCheckContent() {
    if (OnResultText) {
        // These are the phrases OnDropdownChanged translates; a change to either wording has to be
        // made in both places.
        Localization::CheckPhrase(*this, "Female");
        Localization::CheckPhrase(*this, "Male");
    }
}

void VerificationHjandler::Continue() {
    // Continue without a choice keeps the bracket shown, which is the first one on a first launch.
    Prefs(kAge, chosenAge);
    Panel->SetActive(false);
    if (SplashPanel) SplashPanel->SetActive(true);
    // The loading screen comes back in front, for the scene changes still to come.
    if (CanvasOfTolvloading && CanvasOfTolvloading->SortingOrder() == -1) {
        CanvasOfTolvloading->SetSortingOrder(loadingOrder);
    }
    // If the load has not begun yet, TolvLoading remembers the call and releases it once it
    // starts.
    if (TolvLoading::Instance) TolvLoading::Instance->TurnOfClicktoContinue();
}

}  // namespace tiptoe
