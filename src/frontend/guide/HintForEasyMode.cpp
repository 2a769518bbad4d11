/*
 * Guides a Practice game through its tasks in order. StartMakingEasyModeHint clears the house and,
 * after a short wait, SetNewHint opens up the current task's object, marker and panel;
 * IndexIncreaser then moves on to the next. `IndexgoinOn` indexes AllInteractables, allHuds and
 * Hints alike, so the three lists must keep the same order. The panel closes through two timed
 * sequences, which are stopped before it is opened again. The smaller components report progress
 * to the guide or adapt objects to the difficulty.
 */
#include "frontend/guide/HintForEasyMode.h"

#include "core/interactions/Interactable.h"
#include "core/localisation/Localization.h"
#include "engine/animation/TweenPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "frontend/guide/HintManagerV2.h"
#include "frontend/guide/PathManager.h"
#include "frontend/hud/UiManager.h"
#include "monetisation/ads/AdsManager.h"

namespace tiptoe {
namespace {

// In seconds. The panel stays for 3, then plays its closing animation and is hidden 0.25 later, so
// it is gone 3.25 after opening.
constexpr float kPrepareDelay = 0.5f, kPanelTime = 3, kHideDelay = 0.25f;
constexpr std::string_view kAllDone = "All Tasks Are Completed Exit The House Now!!! ";
constexpr std::string_view kMarkerName = "Hint Marker";
constexpr float kBellScale = 160, kBlinkTime = 0.25f;

bool IsPractice() { return Prefs::GetInt("Difficulty") == 0; }

/// The table holds a text without the blanks at its end.
std::string_view Phrase(std::string_view text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

// Switches only the collider, so the thing stays visible while it is out of reach. Things that are
// unset or have no collider are passed over.
void SetCollider(const Ref<Object>& thing, bool on) {
    if (!thing) return;
    if (auto* collider = thing->Get<Collider>()) collider->SetEnabled(on);
}

}  // namespace

void HintForEasyMode::Describe(Type<HintForEasyMode>& type) {
    using T = HintForEasyMode;
    type.Base<TaskGuide>();
    type.Field("UiManagers", &T::UiManagers).Field("IndexgoinOn", &T::IndexgoinOn).Field("hintV2", &T::hintV2);
    type.Field("Animation", &T::Animation).Field("Hints", &T::Hints);
    type.Field("ObjectsThatArenot_Needed", &T::ObjectsThatArenot_Needed)
        .Field("AllInteractables", &T::AllInteractables);
    type.Field("allHuds", &T::allHuds).Field("ButtonHint", &T::ButtonHint);
    type.Operation("StartMakingEasyModeHint", &T::StartMakingEasyModeHint).Operation("SetNewHint", &T::SetNewHint);
    type.Operation("ShowNextHint", &T::ShowNextHint).Operation("JustOpenPanel", &T::JustOpenPanel);
    type.Operation("FillUptheList", &T::FillUptheList).Operation("GetHuds", &T::GetHuds);
    type.Operation("DisbaAllUncessary", &T::DisbaAllUncessary);
}

void HintForEasyMode::OnCreate() {
    TaskGuide::OnCreate();
    // The first guide keeps the place; a later one does not replace it while it is set.
    if (!instance) instance = this;
}

void HintForEasyMode::OnCheckContent() {
    for (const std::string& text : Hints) Localization::CheckPhrase(*this, text);
    // Trimmed as in OpenPanel, so that the phrase checked is the phrase looked up.
    Localization::CheckPhrase(*this, Phrase(kAllDone));
}

void HintForEasyMode::StartMakingEasyModeHint() {
    if (!Active()) {
        if (ButtonHint) ButtonHint->SetActive(true);
        return;
    }
    if (UiManagers && UiManagers->HintEasyModeButton) {
        Button& button = *UiManagers->HintEasyModeButton;
        button.Owner().SetActive(true);
        // Cleared before adding, so that starting again does not leave JustOpenPanel on the button
        // twice. Other listeners on it go as well.
        button.RemoveListeners();
        button.onClick.Add(this, &HintForEasyMode::JustOpenPanel);
    }
    for (const Ref<Object>& thing : ObjectsThatArenot_Needed) {
        if (thing) thing->SetActive(false);
    }
    for (const Ref<Object>& thing : AllInteractables) SetCollider(thing, false);
    SwitchMarkers(-1);
    if (ButtonHint) ButtonHint->SetActive(false);
    preparing.Restart(*this, PrepareLater());
}

Sequence HintForEasyMode::PrepareLater() {
    co_await Seconds(kPrepareDelay);
    // Hidden a second time, for things that were switched on during the wait.
    for (const Ref<Object>& thing : ObjectsThatArenot_Needed) {
        if (thing) thing->SetActive(false);
    }
    SetNewHint();
}

void HintForEasyMode::SwitchColliders(int upTo) {
    // Finished tasks stay within reach: with five things and `upTo` 2, numbers 0 to 2 are on and 3
    // and 4 off. -1 switches all of them off.
    for (int i = 0; i < AllInteractables.Count(); ++i) SetCollider(AllInteractables[i], i <= upTo);
}

void HintForEasyMode::SwitchMarkers(int shown) {
    for (int i = 0; i < allHuds.Count(); ++i) {
        if (allHuds[i] && i != shown) allHuds[i]->SetActive(false);
    }
    // Any number outside the list, such as -1, leaves every marker hidden.
    if (shown < 0 || shown >= allHuds.Count() || !allHuds[shown]) return;
    Object& marker = *allHuds[shown];
    marker.SetActive(true);
    // Added once per marker; when the task is shown again the marker already has it.
    if (!marker.Get<PathTarget>()) marker.Add<PathTarget>();
}

void HintForEasyMode::SetNewHint() {
    // Both have to stop, or the timers of the previous panel would close the new one early.
    disablingThingsCoroutine.Stop();
    endingCoroutine.Stop();
    std::string text;
    // With five things, 0 to 4 are tasks and 5 means all done. An empty list is done at once,
    // since 0 > -1; then all colliders are off.
    if (IndexgoinOn > AllInteractables.Count() - 1) {
        SwitchColliders(-1);
        SwitchMarkers(-1);
        text = kAllDone;
    } else {
        SwitchColliders(IndexgoinOn);
        SwitchMarkers(IndexgoinOn);
        if (IndexgoinOn >= 1) {
            // Names the task just finished, not the one now shown: index 3 sends "Task Completed
            // 2.1 ".
            AdsManager::Analytics(fmt::format("Task Completed {}.1 ", IndexgoinOn - 1));
        } else if (AllInteractables.Count() <= 1) {
            AdsManager::Analytics("All tasks complete Player has exit the house ");
        }
        // With fewer hints than things, the panel opens with an empty text.
        if (IndexgoinOn < Hints.Count()) text = Hints[IndexgoinOn];
    }
    OpenPanel(text);
    disablingThingsCoroutine.Restart(*this, CloseLater());
}

void HintForEasyMode::OpenPanel(std::string_view text) {
    if (!UiManagers) return;
    // Phrase also copes with empty or blank text: the search gives npos, npos + 1 wraps to 0, and
    // the result is empty.
    if (UiManagers->HintNewText) UiManagers->HintNewText->SetText(Localization::Translate(Phrase(text)));
    if (UiManagers->Hint_Panel) UiManagers->Hint_Panel->SetActive(true);
    if (Animation) Animation->Restart("Open");
    // The button is away while the panel is open; HideLater brings it back.
    if (UiManagers->HintEasyModeButton) UiManagers->HintEasyModeButton->Owner().SetActive(false);
}

Sequence HintForEasyMode::CloseLater() {
    co_await Seconds(kPanelTime);
    if (Animation) Animation->Restart("Close");
    // Hiding runs in a slot of its own, which is why stopping the panel's timers takes two calls.
    endingCoroutine.Restart(*this, HideLater());
}

Sequence HintForEasyMode::HideLater() {
    co_await Seconds(kHideDelay);
    if (!UiManagers) co_return;
    if (UiManagers->Hint_Panel) UiManagers->Hint_Panel->SetActive(false);
    if (UiManagers->HintEasyModeButton) UiManagers->HintEasyModeButton->Owner().SetActive(true);
}

void HintForEasyMode::IndexIncreaser() {
    if (!IsPractice()) return;
    ++IndexgoinOn;
    SetNewHint();
    // Brought back into Hints only after SetNewHint has used it. With five things and five hints,
    // going on from 4 gives 5, which shows the closing text, and the index then returns to 4.
    // Limiting it first would never reach that text.
    IndexgoinOn = std::min(IndexgoinOn, std::max(0, Hints.Count() - 1));
}

void HintForEasyMode::ShowNextHint() {
    // Without the guide the house is free: showing a task would take the later tasks' things out of reach again.
    if (Active()) SetNewHint();
}

// Shows the text again without touching colliders or markers and without reporting a task to
// analytics.
void HintForEasyMode::JustOpenPanel() {
    disablingThingsCoroutine.Stop();
    endingCoroutine.Stop();
    OpenPanel(IndexgoinOn < Hints.Count() ? Hints[IndexgoinOn] : std::string(kAllDone));
    disablingThingsCoroutine.Restart(*this, CloseLater());
}

void HintForEasyMode::FillUptheList() {
    if (!hintV2 || hintV2->variations.empty()) return;
    // Cleared only once a layout is there to read, so a missing source keeps the old list. Hints
    // without an interactable add no entry.
    AllInteractables.clear();
    for (const HintsData& hint : hintV2->variations[0].hints) {
        if (hint.interactable) AllInteractables.push_back(&hint.interactable->Owner());
    }
}

void HintForEasyMode::GetHuds() {
    if (AllInteractables.empty()) return;
    allHuds.clear();
    // Takes the first child named as a marker from each thing. Markers match their tasks by
    // position only if every thing is set and has such a child, because the others add no entry.
    for (const Ref<Object>& thing : AllInteractables) {
        if (!thing) continue;
        for (Object* child : thing->Children()) {
            if (child->Name() == kMarkerName) {
                allHuds.push_back(child);
                break;
            }
        }
    }
}

void UnlockHelperEasyMode::Describe(Type<UnlockHelperEasyMode>& type) {
    using T = UnlockHelperEasyMode;
    type.Operation("Picked", &T::Picked).Operation("hasBulb", &T::hasBulb).Operation("hasHammer", &T::hasHammer);
    type.Operation("hasBugSpray", &T::hasBugSpray).Operation("hasCarKEy", &T::hasCarKEy);
    type.Operation("hasscrewDriver", &T::hasscrewDriver).Operation("hasNailpuller", &T::hasNailpuller);
    type.Operation("PickedNails", &T::PickedNails).Operation("HasMeat", &T::HasMeat);
    type.Operation("InteractAuto", &T::InteractAuto).Operation("DisableCollider", &T::DisableCollider);
    type.Operation("DiableHud", &T::DiableHud);
}

bool UnlockHelperEasyMode::Allow() { return TaskGuide::Active() != nullptr; }

bool UnlockHelperEasyMode::Announce() {
    const bool allowed = Allow();
    Log::Info("<color=red>{}</color>", allowed ? "True" : "False");
    return allowed;
}

void UnlockHelperEasyMode::SetGuideFlag(TaskGuide::Flag flag, bool value) {
    // Announce comes first because Active() is null without a guide. `flag` points to a member, so
    // one function serves all the pick-up operations.
    if (Announce()) TaskGuide::Active()->*flag = value;
}

void UnlockHelperEasyMode::InteractAuto(Interactable& Interact) {
    if (Announce()) Interact.Interact();
}

void UnlockHelperEasyMode::DisableCollider(Collider& Col) {
    if (Announce()) Col.SetEnabled(false);
}

void UnlockHelperEasyMode::DiableHud(Object& Obj) {
    if (!Announce()) return;
    Obj.SetActive(false);
    // Hiding the marker also completes the task: the guide goes on to the next one.
    TaskGuide::Active()->IndexIncreaser();
}

void IndexIncreasingManually::Describe(Type<IndexIncreasingManually>& type) {
    type.Field("Index", &IndexIncreasingManually::Index);
}

void IndexIncreasingManually::OnEnable() {
    if (!IsPractice()) return;
    // Done whatever the task, since StartMakingEasyModeHint switches off the colliders of its
    // listed things.
    SetCollider(&Owner(), true);
    HintForEasyMode* guide = HintForEasyMode::instance.Get();
    // Only the matching task moves on. With Index 2 and the guide at 2 it goes to 3, and enabling
    // this object again then changes nothing.
    if (guide && Index == guide->IndexgoinOn) guide->IndexIncreaser();
}

void EasyModeBellSizer::Describe(Type<EasyModeBellSizer>& type) {
    using T = EasyModeBellSizer;
    type.Field("Position", &T::Position).Field("Outliner", &T::Outliner).Field("time", &T::time);
    type.Operation("TweenKiller", &T::TweenKiller);
}

void EasyModeBellSizer::OnCreate() {
    Log::Info("{}", HintForEasyMode::instance ? HintForEasyMode::instance->Owner().Name() : "no guide");
    // Without a guide the bell keeps the size and place it has in the scene.
    if (!TaskGuide::Active()) return;
    Owner().SetLocalScale(Vec3(kBellScale));
    Owner().SetPosition(Position);
    if (Outliner) Outliner->SetEnabled(true);
    Blink(true);
}

void EasyModeBellSizer::Blink(bool on) {
    if (Tweening.IsActive()) Outliner ? Tweening.Complete() : Tweening.Kill();
    const float to = on ? 1.f : 0.f;
    // `time` only serves as a clock; the outline switches when a run ends. Each run takes 0.25
    // seconds and starts the opposite one, so the outline is off and on once every half second.
    // The Ref lets the callback stop if the component is gone by then.
    Tweening = Tween::To(*this, time, to, kBlinkTime).WithEase(Ease::InOutSine).OnComplete([self = Ref(this), on] {
        if (!self) return;
        if (self->Outliner) self->Outliner->SetEnabled(!on);
        self->Blink(!on);
    });
}

void EasyModeBellSizer::TweenKiller() {
    // The tween ends before the outline it switches is destroyed.
    Tweening.Kill();
    if (Outliner) Outliner->Destroy();
}

void EasyModeDetectionEventTriggers::Describe(Type<EasyModeDetectionEventTriggers>& type) {
    using T = EasyModeDetectionEventTriggers;
    type.Field("OnEnableEvent", &T::OnEnableEvent).Field("OnDisableEvent", &T::OnDisableEvent);
}

void EasyModeDetectionEventTriggers::OnEnable() {
    // The difficulty is read at each event, so a change between enabling and disabling lets only
    // one of the two lists run.
    if (!IsPractice()) OnEnableEvent.Invoke();
}

void EasyModeDetectionEventTriggers::OnDisable() {
    if (!IsPractice()) OnDisableEvent.Invoke();
}

}  // namespace tiptoe
