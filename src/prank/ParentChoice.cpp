/*
 * Carries the choice of parent from the carousel to the prank scene through one stored number, and
 * sets that scene up around it. ParentSelection moves its index as the arrows slide parents in and
 * out, but stores it only in Select; ParentAwaker reads it back at start, shows that parent and
 * aims the cameras at it. Choosing another parent inside the prank scene stores a new number,
 * which shows once the scene is loaded again. The animator behaviour reaches the awaker through
 * its static instance. The remaining components show an object, fire delayed events and load a
 * scene behind a cover.
 */
#include "prank/ParentChoice.h"

#include "core/services/TolvHaptics.h"
#include "engine/animation/Animator.h"
#include "engine/cinematics/VirtualCamera.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "monetisation/ads/AdsManager.h"
#include "monetisation/services/TolvLoading.h"
#include "prank/CoinsManager.h"
#include "prank/Feedback.h"

namespace tiptoe {
namespace {

// The number is an index into both Parents of the carousel and ParentAre of the prank scene, so
// the two lists must keep the same order.
constexpr std::string_view kChoiceKey = "ParentSelected";
constexpr float kSlideSeconds = 0.5f;

// Through the loading cover where the run has one.
void DefaultLoad(std::string scene) {
    if (TolvLoading::Instance) {
        TolvLoading::Instance->DefaultLoadScene(std::move(scene));
    } else {
        Scenes::Load(scene);
    }
}

}  // namespace

// With two parents a stored 1 gives 1, while 2 or -1 gives 0. A count of 0 gives 0 as well, which
// is no valid index, so callers rule out an empty list first.
int ChosenParent(int count) {
    const int stored = Prefs::GetInt(kChoiceKey);
    return stored >= 0 && stored < count ? stored : 0;
}

void ParentSelection::Describe(Type<ParentSelection>& type) {
    type.Field("Parents", &ParentSelection::Parents)
        .Field("centerPoint", &ParentSelection::centerPoint)
        .Field("offscreenLeft", &ParentSelection::offscreenLeft)
        .Field("offscreenRight", &ParentSelection::offscreenRight)
        .Field("IndexOfParent", &ParentSelection::IndexOfParent)
        .Field("moving", &ParentSelection::moving);
    type.Operation("Next", &ParentSelection::Next)
        .Operation("Previous", &ParentSelection::Previous)
        .Operation("Select", &ParentSelection::Select)
        .Operation("Back", &ParentSelection::Back)
        .Operation("RateUs", &ParentSelection::RateUs);
}

void ParentSelection::OnStart() {
    AdsManager::Analytics("Parents Selection");
    if (Parents.empty()) return;
    IndexOfParent = ChosenParent(Parents.Count());
    currentParent = Parents[IndexOfParent];
    if (currentParent && centerPoint) currentParent->SetPosition(centerPoint->Position());
    // Only the chosen parent is switched on; the others stay as the scene has them.
    if (currentParent) currentParent->SetActive(true);
    AdsManager::Analytics("Parent Selection");
}

void ParentSelection::OnCheckContent() {
    if (Parents.empty()) Mistake("the carousel has no parents to show");
    if (!centerPoint || !offscreenLeft || !offscreenRight) Mistake("the carousel needs its three points");
}

void ParentSelection::Next(Ref<Button> Btn) { Step(std::move(Btn), 1, true); }
// Going back one place is going forward by one less than the count, which keeps the remainder in
// Step from turning negative: with three parents, index 0 leads to (0 + 2) % 3 = 2. For an empty
// list this passes -1, but Step returns before using it.
void ParentSelection::Previous(Ref<Button> Btn) { Step(std::move(Btn), Parents.Count() - 1, false); }

void ParentSelection::Step(Ref<Button> Btn, int ahead, bool fromRight) {
    // A click during a slide is dropped, so two slides never fight over the same parents.
    if (moving || Parents.empty()) return;
    Button_Clicked = Btn;
    // This has to be set before SwitchParent, which may finish at once and clear it again when
    // there is no parent to slide out.
    moving = true;
    if (Btn) Btn->SetInteractable(false);
    SwitchParent((IndexOfParent + ahead) % Parents.Count(), fromRight);
}

// Starts two slides of equal length, one out and one in; the end of the outgoing one counts as the
// end of both. The parent that leaves is not switched off, only parked at its offscreen point.
void ParentSelection::SwitchParent(int newIndex, bool moveFromRight) {
    const Ref<Object> leaving = currentParent;
    const Object* away = moveFromRight ? offscreenLeft.Get() : offscreenRight.Get();
    const Object* from = moveFromRight ? offscreenRight.Get() : offscreenLeft.Get();
    // Reads currentParent when it runs, not when it is made: at the end of a slide that is already
    // the parent that came in.
    const auto arrived = [this] {
        moving = false;
        if (Button_Clicked) Button_Clicked->SetInteractable(true);
        if (currentParent) currentParent->SetActive(true);
    };
    if (leaving && away) {
        Tween::Move(*leaving, away->Position(), kSlideSeconds).WithEase(Ease::InOutQuad).OnComplete(arrived);
    } else {
        arrived();
    }
    Object& coming = *Parents[newIndex];
    // Placed at the edge before it is switched on, so that it does not show for a moment where it
    // last stood.
    if (from) coming.SetPosition(from->Position());
    coming.SetActive(true);
    if (centerPoint) Tween::Move(coming, centerPoint->Position(), kSlideSeconds).WithEase(Ease::InOutQuad);
    // The index changes as the slide begins, so Select pressed halfway through takes the parent
    // that is coming in.
    IndexOfParent = newIndex;
    currentParent = coming;
}

void ParentSelection::Select() {
    // Stored before the load is asked for, because the prank scene looks the choice up when it
    // starts.
    Prefs::SetInt(kChoiceKey, IndexOfParent);
    AdsManager::Analytics(IndexOfParent == 1 ? "Mother Selected For Prank" : "Father Selected For Prank");
    constexpr float kLeastLoadingSeconds = 7;
    if (TolvLoading::Instance) {
        TolvLoading::Instance->BeforeGameplayLoadScene("Prank", kLeastLoadingSeconds);
    } else {
        Scenes::Load("Prank");
    }
    AdsManager::PresistAdCalling();
}

void ParentSelection::Back() { DefaultLoad("MainMenu"); }

void ParentSelection::RateUs() { AdsManager::Rate_Us(); }

void ParentAwaker::Describe(Type<ParentAwaker>& type) {
    type.Field("ParentAre", &ParentAwaker::ParentAre)
        .Field("CurrentParent", &ParentAwaker::CurrentParent)
        .Field("VCam", &ParentAwaker::VCam)
        .Field("StateDriven", &ParentAwaker::StateDriven)
        .Field("ShakingQuality", &ParentAwaker::ShakingQuality)
        .Field("ButtonsSelection", &ParentAwaker::ButtonsSelection);
    type.Operation("SelectMom", &ParentAwaker::SelectMom)
        .Operation("SelectDad", &ParentAwaker::SelectDad)
        .Operation("ChangeCharacterRuntime", &ParentAwaker::ChangeCharacterRuntime)
        .Operation("Home", &ParentAwaker::Home)
        .Operation("GoBackToSelection", &ParentAwaker::GoBackToSelection)
        .Operation("RateUs", &ParentAwaker::RateUs)
        .Operation("MomDadButtons", &ParentAwaker::MomDadButtons)
        .Operation("AdsCoins", &ParentAwaker::AdsCoins)
        .Operation("ClickingHaptics", &ParentAwaker::ClickingHaptics)
        // The flag has no effect, so content gives the delay alone.
        .Operation("DoStopping", [](ParentAwaker& self, float Delay) { self.DoStopping(Delay, false); });
}

void ParentAwaker::OnCreate() {
    // The first awaker keeps the place while the reference holds; a later one does not push it
    // out.
    if (!instance) instance = this;
}

void ParentAwaker::OnStart() {
    if (!ParentAre.empty()) EnableParents(ChosenParent(ParentAre.Count()));
    AdsManager::Analytics("Prank Mode");
}

// Expects an index that ParentAre has. All parents are hidden first, so whichever of them the
// scene left on, just the chosen one remains.
void ParentAwaker::EnableParents(int index) {
    for (const Ref<Object>& parent : ParentAre) {
        if (parent) parent->SetActive(false);
    }
    CurrentParent = ParentAre[index];
    CurrentParent->SetActive(true);
    Anima = CurrentParent->Get<Animator>();

    for (const Ref<Button>& button : ButtonsSelection) {
        if (button) button->SetInteractable(true);
    }
    // The button of the parent already on show is the one that cannot be pressed; the loop before
    // it frees the rest.
    if (ButtonsSelection.HasIndex(index) && ButtonsSelection[index]) ButtonsSelection[index]->SetInteractable(false);
    AdsManager::Analytics(index != 0 ? "Mom Selected For Prank" : "Dad Selected For Prank");

    // From here on the aiming needs the animator and its bones; a parent without one leaves the
    // cameras aimed as they were.
    if (!Anima) return;
    if (StateDriven) StateDriven->animator = Anima;
    const List<Ref<VirtualCamera>>* cameras = ShakingQuality ? &ShakingQuality->Cameras() : nullptr;
    // The cameras are told apart by their place in the shaker's list: 1 watches the left hand and
    // 3 the parent as a whole. Reordering that list would swap the shots.
    if (cameras && cameras->HasIndex(1) && (*cameras)[1]) (*cameras)[1]->lookAt = Anima->FindBone("HandL");
    if (VCam) VCam->lookAt = Anima->FindBone("Spine");
    if (cameras && cameras->HasIndex(3) && (*cameras)[3]) (*cameras)[3]->lookAt = CurrentParent;
}

void ParentAwaker::OnCheckContent() {
    // Parents and buttons are matched by index, so the lists must be equally long.
    if (ParentAre.empty() || ParentAre.Count() != ButtonsSelection.Count()) {
        Mistake("the prank scene needs as many parent buttons as parents, and at least one of each");
    }
    if (!VCam || !StateDriven) Mistake("the prank scene needs its aiming camera and its state-driven camera");
    // Four, because EnableParents reaches as far as index 3.
    if (!ShakingQuality || ShakingQuality->Cameras().Count() < 4) {
        Mistake("the prank scene's shaker needs the four cameras that the parent is filmed by");
    }
}

// Only stores the choice; the parent on show stays until the scene starts again.
void ParentAwaker::SelectMom() { Prefs::SetInt(kChoiceKey, 1); }
void ParentAwaker::SelectDad() { Prefs::SetInt(kChoiceKey, 0); }

// Swaps the parent by loading the whole scene anew, so OnStart does the setting up. An index
// outside the list is stored as 0: with two parents, 5 becomes 0.
void ParentAwaker::ChangeCharacterRuntime(int I) {
    AdsManager::PresistAdCalling();
    Prefs::SetInt(kChoiceKey, ParentAre.HasIndex(I) ? I : 0);
    DefaultLoad("Prank");
}

void ParentAwaker::Home() { DefaultLoad("MainMenu"); }
void ParentAwaker::GoBackToSelection() { DefaultLoad("ParentChoice"); }
void ParentAwaker::RateUs() { AdsManager::Rate_Us(); }

void ParentAwaker::MomDadButtons(bool state) {
    for (const Ref<Button>& button : ButtonsSelection) {
        if (button) button->Owner().SetActive(state);
    }
}

void ParentAwaker::AdsCoins() { CoinsForAd(); }

void ParentAwaker::ClickingHaptics() {
    if (TolvHaptics::Instance) TolvHaptics::Instance->PlayHaptics(VibrationTypes::ButtonClick, 1, false);
}

void ParentAwaker::DoStopping(float Delay, bool) { StartSequence(CallByDelay(Delay, false)); }

// Each call waits on its own, so overlapping calls each reset the parent when their time is up.
Sequence ParentAwaker::CallByDelay(float Delay, bool) {
    co_await Seconds(Delay);
    ResetPositions();
}

// The spot is the origin of whatever object the parent hangs under, with no turn of its own.
void ParentAwaker::ResetPositions() {
    if (!CurrentParent) return;
    CurrentParent->SetLocalPosition(Vec3(0));
    CurrentParent->SetLocalRotation(Quat(1, 0, 0, 0));
}

void BehaviourAnimation::Settle() {
    // The wait runs on the awaker, and without one nothing happens. A state entered at 0 s and
    // left at 0.2 s gives two resets, at about 0.5 s and 0.7 s.
    if (ParentAwaker::instance) ParentAwaker::instance->StartSequence(ParentAwaker::instance->CallByDelay(0.5f, false));
}

namespace Prank {

void CityActivator::Describe(Type<CityActivator>& type) { type.Field("city", &CityActivator::city); }

void CityActivator::OnStart() {
    if (city) city->SetActive(true);
}

void EventTriggers::Describe(Type<EventTriggers>& type) {
    type.Field("OnEnableDelay", &EventTriggers::OnEnableDelay)
        .Field("OnStartDelay", &EventTriggers::OnStartDelay)
        .Field("OnEnableEvent", &EventTriggers::OnEnableEvent)
        .Field("OnStartEvent", &EventTriggers::OnStartEvent)
        .Field("OnDisableEvent", &EventTriggers::OnDisableEvent);
}

// The enable and start delays run as separate sequences, so neither holds up the other.
void EventTriggers::OnEnable() { StartSequence(OnEnableRountine()); }
void EventTriggers::OnStart() { StartSequence(StartRoutine()); }

Sequence EventTriggers::OnEnableRountine() {
    co_await Seconds(OnEnableDelay);
    OnEnableEvent.Invoke();
}

Sequence EventTriggers::StartRoutine() {
    co_await Seconds(OnStartDelay);
    OnStartEvent.Invoke();
}

void Loading::Describe(Type<Loading>& type) {
    type.Field("LoadingUI", &Loading::LoadingUI);
    type.Operation("LoadScene", &Loading::LoadScene);
}

void Loading::LoadScene(std::string str) { StartSequence(LoadingScene(std::move(str))); }

// The name is taken by value because the sequence outlives the call that started it; a reference
// could dangle after the first wait.
Sequence Loading::LoadingScene(std::string str) {
    // Undoes any slowing or stopping of the game before the load, as the time scale is global.
    Time::SetScale(1);
    if (LoadingUI) LoadingUI->SetActive(true);
    operation = Scenes::LoadInBackground(str);
    while (operation && !operation->isDone) co_await NextFrame();
}

}  // namespace Prank
}  // namespace tiptoe
