/*
 * Runs the mother's errands when she is not after the player: cooking, watering, airing the
 * kitchen and answering the bell. A state starts a walk or a coroutine in Begin, notices arrival
 * in OnUpdate, and its coroutine, where it has one, acts on timers until it hands over to another
 * state. What must outlive a state is kept on Mom: desire drains while she waters,
 * countBellChecked grows with her visits to the door, and lastWaypoint tells her where to go back
 * to. So lastWaypoint has to be put right before GoToWaypoint uses it.
 */
#include "characters/mom/MomRoutine.h"

#include "characters/framework/PhraseManager.h"
#include "characters/parents/CheckStates.h"
#include "core/interactions/Interactable.h"
#include "core/settings/DifficultyLevel.h"

namespace tiptoe {
namespace {

// From 5, desire falls by 0.33 a second and passes 2 after about 9 seconds of watering. The
// starting limit lies above the stopping one, so a trip that begins by opening the valve has some
// desire to water off.
constexpr float kNotWorthWatering = 3, kWateredEnough = 2, kWateringRate = 0.33f, kValveSeconds = 2.8f;
constexpr float kNearTheDoor = 3;
constexpr int kScoldChildrenLine = 255, kChildrenAnswerLine = 7, kLastWordLine = 256;

}  // namespace

void MomCookState::Begin() {
    self.isInterestedInPlayer = false;
    // Cooking waits for the end of the turn that OnUpdate starts on arrival.
    self.OnIsLookAtBodyFinished.Add(this, &MomCookState::StartCook);
    WalkTo(Point(Mom::kCook), 1);
}

void MomCookState::End() {
    // Without this, a turn finished in a later state would still call StartCook.
    self.OnIsLookAtBodyFinished.RemoveAll(this);
    Head().isLookAtTarget = false;
    self.StartEvents("Put Knife");
}

void MomCookState::OnUpdate() {
    if (Arrives(Point(Mom::kCook))) TurnTo(Point(Mom::kCook), 3);
    if (isArrivedAtPoint)
        Head().currentTarget = Point(self.isPlayerBehindWindow ? Mom::kGlanceAtWindow : Mom::kCook).lookAtTransform;
}

void MomCookState::StartCook() {
    // The wait flag outlasts this state: a watering that finds it set uses it up and sets out 5
    // seconds later.
    Head().isLookAtTarget = self.isNeedWaitBeforeWatering = true;
    Perform("Cook");
    self.StartEvents("Take Knife");
}

void MomWaterFlowersState::Begin() {
    isNeedValveClose = isWatering = isComplite = self.isInterestedInPlayer = false;
    isNeedValveOpen = self.isWateringState = true;
    isNeedCheckPlayerState = self.RollCheckOnSon() && self.IsHouseCalm() && self.currentPlace != "Mainroom";
    // An open valve has to be closed whatever her desire: at 2.5 she goes home if it is closed,
    // but sets out if it is open.
    if (self.desire < kNotWorthWatering && !self.valveWater->IsOpened()) return self.GoHome();
    Run(StartCoroutine());
}

void MomWaterFlowersState::End() {
    self.StartEvents("Put Hose");
    self.anim->SetBool("Watering", false);
    self.anim->Play("Blend Tree");
    isWatering = self.isWateringState = false;
}

void MomWaterFlowersState::OnUpdate() {
    if (StandsAt(Point(Mom::kValve))) {
        // She stands here for many frames and on both visits. The two flags tell the visits apart,
        // and clearing one as it is read starts its coroutine once.
        if (std::exchange(isNeedValveOpen, false)) Run(OpenValveCoroutine());
        if (std::exchange(isNeedValveClose, false)) Run(CloseValveCoroutine());
    }
    if (!isComplite && Arrives(Point(Mom::kFlowers))) Run(WateringCoroutine());
    if (isWatering && !self.valveWater->IsOpened()) self.ForceDetectPlayer();
    // The forced detection may have moved her to another state, and then desire and new coroutines
    // are no longer this state's business.
    if (!IsCurrentState()) return;
    if (isWatering && self.desire > 0) self.desire -= kWateringRate * Time::Delta();
    // isComplite goes up only once desire is below the limit, and then blocks both a second ending
    // and a new start at the flowers.
    if (self.desire < kWateredEnough && !std::exchange(isComplite, true)) Run(EndCoroutine());
}

bool MomWaterFlowersState::WillCheckOnSon() const {
    // Asked before the walk back to the valve and again after closing it, since the spouse may
    // have begun the check in between.
    return isNeedCheckPlayerState && !self.IsSpouseIn<CheckPlayerState>();
}

Sequence MomWaterFlowersState::StartCoroutine() {
    const float pause = std::exchange(self.isNeedWaitBeforeWatering, false) ? 5 : 0;
    co_await Seconds(pause);
    // Read after the pause, so a valve opened meanwhile sends her straight to the flowers.
    if (self.valveWater->IsOpened()) isNeedValveOpen = false;
    self.lastWaypoint = self.currentWaypoint = Point(isNeedValveOpen ? Mom::kValve : Mom::kFlowers);
    WalkTo(CurrentPoint(), 1);
}

Sequence MomWaterFlowersState::TurnValve(std::string_view trigger) {
    self.StopAgent();
    co_await Seconds(0.1f);
    TurnTo(Point(Mom::kValve), 5);
    Perform(trigger);
    co_await Seconds(kValveSeconds);
}

Sequence MomWaterFlowersState::OpenValveCoroutine() {
    co_await TurnValve("OpenValve");
    self.currentWaypoint = Point(Mom::kFlowers);
    WalkTo(CurrentPoint());
}

Sequence MomWaterFlowersState::WateringCoroutine() {
    co_await Seconds(0.1f);
    TurnTo(Point(Mom::kFlowers), 5);
    SetMoving(false);
    self.anim->SetBool("Watering", isWatering = true);
}

Sequence MomWaterFlowersState::EndCoroutine() {
    self.desire = 0;
    // Opening and closing happen at the same spot, so a leftover open flag would have her turn the
    // valve on again.
    isNeedValveOpen = false;
    self.anim->SetBool("Watering", isWatering = false);
    co_await Seconds(2);
    self.lastWaypoint = Point(Mom::kValve);
    isNeedValveClose = true;
    WalkTo(Point(Mom::kValve));
    if (WillCheckOnSon()) self.Say("I should check my son");
}

Sequence MomWaterFlowersState::CloseValveCoroutine() {
    co_await TurnValve("CloseValve");
    if (WillCheckOnSon()) {
        self.Enter(Role::CheckPlayer);
    } else {
        self.GoHome();
    }
}

void MomOpenWindowState::Begin() {
    self.ExpectWindowOpen();
    self.currentWaypoint = Point(Mom::kKitchenWindow);
    WalkTo(CurrentPoint());
    // Coming back while the flag is still set brings no second remark.
    if (!std::exchange(self.isNeedOpenWindow, true)) self.Say("Reaction to smoke");
}

void MomOpenWindowState::OnUpdate() {
    if (Arrives(Point(Mom::kKitchenWindow))) Run(OpenWindowCoroutine());
}

void MomOpenWindowState::SetLastWaypoint() {
    // The window itself is no place to go back to, so cooking takes its place.
    if (self.lastWaypoint.Get() == &Point(Mom::kKitchenWindow)) self.lastWaypoint = Point(Mom::kCook);
}

Sequence MomOpenWindowState::OpenWindowCoroutine() {
    co_await Seconds(0.1f);
    TurnTo(Point(Mom::kKitchenWindow), 5);
    co_await Seconds(0.5f);
    self.AirKitchen();
    SetLastWaypoint();
    co_await Seconds(1);
    if (self.isNeedCheckBellNoise) {
        self.NextState(std::make_shared<MomReactionOnBellState>());
    } else {
        self.GoToWaypoint(self.lastWaypoint);
    }
}

void MomReactionOnBellState::OnUpdate() {
    if (Arrives(Point(Mom::kFrontDoor))) self.NextState(std::make_shared<MomCheckBellState>());
}

Sequence MomReactionOnBellState::BellCoroutine() {
    // With fewer than three visits behind her she waits 2 seconds before the remark and 2 after
    // it; later she goes at once.
    const float timeWait = self.countBellChecked < 3 ? 2 : 0;
    co_await Seconds(timeWait);
    ReactionToBellNoise();
    co_await Seconds(timeWait);
    self.NextState(std::make_shared<MomCheckBellState>());
}

void MomReactionOnBellState::ReactionToBellNoise() {
    if (DistanceTo(Point(Mom::kFrontDoor)) < kNearTheDoor) return;
    const float haste = DifficultyLevel::Instance->CurrentSpeedMultiplierBellNoise();
    const int annoyance = self.BellAnnoyance();
    // Annoyance 2 with a multiplier of 1.5 gives speed 4.5. MomCheckBellState::End brings it back
    // to 1.
    self.currentSpeedAgent = static_cast<float>(annoyance + 1) * haste;
    // The mildest remark needs both no annoyance and no extra haste; otherwise even a first ring
    // gets the second one.
    if (annoyance == 0 && haste <= 1) return self.phraseGroup->PlayDifrentKeyPhraseName("Reaction to bell noise 1");
    self.Say(annoyance < 2 ? "Reaction to bell noise 2" : "Reaction to bell noise 3");
}

void MomCheckBellState::Begin() {
    self.isInterestedInPlayer = false;
    isNeedCheckPlayerState = self.RollCheckOnSon();
    WalkTo(Point(Mom::kFrontDoor));
}

void MomCheckBellState::End() {
    self.isNeedCheckBellNoise = false;
    self.SetSpeedAtOnce(1);
    if (isArrivedAtPoint) SetLastWaypoint();
}

void MomCheckBellState::OnUpdate() {
    if (Arrives(Point(Mom::kFrontDoor))) Run(DoorCoroutine());
}

void MomCheckBellState::SetLastWaypoint() {
    if (self.lastWaypoint.Get() == &Point(Mom::kFrontDoor)) self.lastWaypoint = Point(Mom::kCook);
}

void MomCheckBellState::CheckBellPhrase() {
    static constexpr std::array kPhrases{"Check Bell First", "Check Bell Second", "Check Bell Third"};
    // The annoyance serves as an index, so it has to stay within 0 to 2.
    self.phraseGroup->PlayDifrentKeyPhraseName(kPhrases[self.BellAnnoyance()]);
}

Sequence MomCheckBellState::DoorCoroutine() {
    // Must come before the cooking test below, which then also accepts a lastWaypoint that was the
    // door.
    SetLastWaypoint();
    if (self.countBellChecked == Mom::kMostBellChecks) {
        self.StartEvents("EnableGateDoorTrigger");
        self.GoToWaypoint(Point(Mom::kChildren));
        co_return;
    }
    co_await Seconds(3);
    CheckBellPhrase();
    co_await Seconds(3);

    ++self.countBellChecked;
    const bool wasCooking = self.lastWaypoint.Get() == &Point(Mom::kCook);
    if (!isNeedCheckPlayerState || self.desire >= Parent::kStrongDesire || !wasCooking ||
        self.IsSpouseIn<CheckPlayerState>()) {
        self.GoToWaypoint(self.lastWaypoint);
        co_return;
    }
    self.lastWaypoint = Point(Mom::kDesk);
    WalkTo(Point(Mom::kDesk));
    co_await Seconds(3);
    self.Say("I should check my son");
    self.Enter(Role::CheckPlayer);
}

void MomChildrenState::Begin() {
    // One past the limit, so the equality test in DoorCoroutine does not match again as the count
    // grows. Set here and not after the talk, it makes an interrupted trip count too.
    self.countBellChecked = Mom::kMostBellChecks + 1;
    WalkTo(Point(Mom::kChildren), 3);
}

void MomChildrenState::OnUpdate() {
    if (Arrives(Point(Mom::kChildren))) Run(TalkCoroutine());
}

Sequence MomChildrenState::TalkCoroutine() {
    co_await Seconds(0.1f);
    TurnTo(Point(Mom::kChildren), 5);
    co_await Seconds(1);
    self.SayLine(kScoldChildrenLine);
    co_await Seconds(6);
    PhraseManager::instance->PlayPhraseWithSubtitle("Friend", kChildrenAnswerLine);
    co_await Seconds(5);
    self.SayLine(kLastWordLine);
    co_await Seconds(2);
    self.GoHome();
}

}  // namespace tiptoe
