/*
 * Plays the father's everyday activities: television, phone, toilet, washing and sleep. Each state
 * walks him to a waypoint, and arrival in OnUpdate starts a coroutine or a pose there. The toilet
 * sends him on to the basin, and both the basin and the phone end through DadErrandState::Leave,
 * which picks between a look at his son and going home. Progress that must outlast a state, such
 * as desire, the phone flags and the sleep timer, is kept on Dad. The relief sequence is shared
 * with the running punishment.
 */
#include "characters/dad/DadRoutine.h"

#include "characters/framework/PhraseManager.h"
#include "characters/parents/CheckStates.h"
#include "core/interactions/Interactable.h"
#include "engine/math/Random.h"

namespace tiptoe {
namespace {

constexpr float kGestureSeconds = 5;
constexpr float kReliefRate = 0.6f, kRelievedBelow = 2, kMindsBathroomWithin = 4;
constexpr float kSleepSeconds = 62, kWakingSeconds = 6;
constexpr int kSnoreLine = 208, kReadingLine = 211, kDrowsyLine = 297, kWakingLine = 298;

// Drawn afresh each time, so his gestures keep no fixed rhythm.
float NextGestureTime() { return Time::Now() + Random::Range(15.f, 35.f); }

/// The stream runs for 14 s, from a second after this begins; `onStream` hears of its start and its end.
template <class OnStream>
Sequence Relieve(Dad& dad, std::string_view sound, std::string_view phrase, OnStream onStream) {
    // Counted from here, the stream shows from 1 s to 15 s, the sound plays from 2 s to 16 s, and
    // the censorship lifts at 18.5 s. The views are held across the waits without their
    // characters, so callers must pass strings that outlive the sequence, such as literals.
    dad.StartEvents("Enable Censorship");
    co_await Seconds(1);
    dad.StartEvents("Start Pissing Particle");
    onStream(true);
    co_await Seconds(1);
    dad.StartEvents(sound);
    if (!phrase.empty()) dad.Say(phrase);
    co_await Seconds(13);
    dad.StartEvents("Stop Pissing Particle");
    onStream(false);
    co_await Seconds(1);
    dad.StartEvents("Stop Pissing Audio");
    co_await Seconds(2.5f);
    dad.StartEvents("Disable Censorship");
    co_await Seconds(1);
}

}  // namespace

Sequence Relief::OnGrass(Dad& dad) {
    return Relieve(dad, "Start Pissing On Grass Audio", "", [](bool) {});
}

// Scaled by frame time: 14 s of stream take off about 8.4, and desire stops at 0.
void Relief::Drain(Dad& dad) { dad.desire = std::max(0.f, dad.desire - kReliefRate * Time::Delta()); }

// For states that may be left partway through Relieve, whose own stop events would then not be
// sent.
void Relief::Interrupt(Dad& dad) {
    for (const char* list : {"Disable Censorship", "Stop Pissing Particle", "Stop Pissing Audio"})
        dad.StartEvents(list);
}

void DadWatchTVState::Begin() {
    self.isInterestedInPlayer = false;
    nextPhraseTime = NextGestureTime();
    nextDrinkTime = NextGestureTime();
    busyUntil = 0;
    WalkTo(Point(Dad::kCouch), 1);
    // Whoever is on the couch already stays seated.
    SetMoving(!IsAt(Point(Dad::kCouch)));
    // He remembers the message as soon as he is back at the television. Marking the phrase as said
    // keeps DadPhoneState from announcing the phone a second time.
    if (!self.isNeedCheckPhone) return;
    self.Say("Need check phone");
    self.isSayPhraseNeedCheckPhone = true;
    self.GoToWaypoint(Point(Dad::kPhone));
}

void DadWatchTVState::End() {
    Head().isLookAtTarget = false;
    // A trigger not yet consumed could otherwise start the drinking gesture in a later state.
    self.anim->ResetTrigger("Drink");
    if (!self.isDadSleep) self.StartEvents("DisableMug");
}

void DadWatchTVState::OnUpdate() {
    if (Arrives(Point(Dad::kCouch))) SitDownOnCouch();
    if (!isArrivedAtPoint) return;
    if (IsDue(nextPhraseTime)) SayPhraseFootball();
    // With the mug empty, IsDue is not called, so drinking no longer takes up his busy time.
    if (!self.isDrankItAll && IsDue(nextDrinkTime)) Drink();
}

// A gesture that falls due during another is redrawn, not queued. If he speaks at 100 s he is busy
// until 105 s, and a drink due at 103 s moves to somewhere between 118 s and 138 s.
bool DadWatchTVState::IsDue(float& time) {
    if (Time::Now() < time) return false;
    time = NextGestureTime();
    if (Time::Now() < busyUntil) return false;
    busyUntil = Time::Now() + kGestureSeconds;
    return true;
}

void DadWatchTVState::SitDownOnCouch() {
    TurnTo(Point(Dad::kCouch), 3);
    Head().currentTarget = Point(Dad::kCouch).lookAtTransform;
    Head().isLookAtTarget = true;
    Perform("WatchTV");
}

void DadWatchTVState::SayPhraseFootball() {
    self.Say("Reaction to football");
    // Say comes first because the key is read after it. The key doubles as the animation's name,
    // and an empty one plays nothing.
    if (!self.phraseGroup->currentKey.empty()) self.anim->Play(self.phraseGroup->currentKey);
}

void DadWatchTVState::Drink() { self.anim->SetTrigger("Drink"); }

void DadErrandState::Begin() {
    self.isInterestedInPlayer = false;
    // Rolled once per errand, so the announcement and the departure share one decision.
    isNeedCheckPlayerState = self.RollCheckOnSon() && self.IsHouseCalm() && !self.Spouse()->isCheckingEvidence;
}

// The mother's state is looked up at each call, because she may have gone to the son since the
// errand began. He can therefore announce a check and still go home.
bool DadErrandState::WillCheckOnSon() const { return isNeedCheckPlayerState && !self.IsSpouseIn<CheckPlayerState>(); }

void DadErrandState::AnnounceCheck() {
    if (WillCheckOnSon()) self.Say("I should check my son");
}

void DadErrandState::Leave() {
    if (WillCheckOnSon()) return self.Enter(Role::CheckPlayer);
    self.GoHome();
}

void DadPhoneState::Begin() {
    DadErrandState::Begin();
    Run(NoticeCoroutine());
}

void DadPhoneState::OnUpdate() {
    if (Arrives(CurrentPoint())) return Run(ReadCoroutine());
    if (!isArrivedAtPoint) return;
    // Counts down only after arrival. A timer already at zero ends the errand on the next update.
    if (self.checkingPhoneTimer > 0) {
        self.checkingPhoneTimer -= Time::Delta();
        return;
    }
    self.isSayPhraseNeedCheckPhone = self.isNeedCheckPhone = false;
    // Silences his reading before the announcement; in the opposite order the announcement would
    // be cut off.
    PhraseManager::instance->StopPhraseByCharacterName("Dad");
    self.SendSms();
    AnnounceCheck();
    Leave();
}

// Swaps the phone lying in the world for the one in his hand, so that just one of them is active.
// End puts it back even if he is called away while reading.
void DadPhoneState::HoldPhone(bool held) {
    self.phone->Owner().SetActive(!held);
    self.phoneInHand->SetActive(held);
}

Sequence DadPhoneState::NoticeCoroutine() {
    Head().isLookAtTarget = Head().isForceLookAtTarget = false;
    co_await Seconds(2);
    if (!std::exchange(self.isSayPhraseNeedCheckPhone, true)) self.Say("Reaction to phone");
    co_await Seconds(3);
    WalkTo(CurrentPoint(), 1);
}

Sequence DadPhoneState::ReadCoroutine() {
    co_await Seconds(0.1f);
    TurnTo(CurrentPoint(), 3);
    HoldPhone(true);
    Perform("Phone");
    co_await Seconds(3);
    self.SayLine(kReadingLine);
}

void DadToiletState::Begin() {
    self.isInterestedInPlayer = isStarted = isPissing = isWaitingMom = isNeedGoToWait = false;
    // With too little need he skips the toilet and goes straight to the basin.
    if (self.desire < kRelievedBelow) return self.GoToWaypoint(Point(Dad::kBasin));
    self.isPissingState = true;
    Run(StartCoroutine());
}

void DadToiletState::End() {
    Head().isLookAtTarget = Head().isLookAtEnable = self.isPissingState = false;
    Relief::Interrupt(self);
    self.toiletCap->NpcForceClose();
}

void DadToiletState::OnUpdate() {
    if (isStarted && !isArrivedAtPoint) Approach();
    if (isPissing) Relief::Drain(self);
}

// If the mother is in the bathroom he still walks on until he is less than 4 from the toilet, then
// turns back to wait outside. isNeedGoToWait holds that choice: at 3.9 he turns, and at 5 on the
// way out he keeps going. Once she leaves, both flags clear and he heads for the toilet again.
void DadToiletState::Approach() {
    const ParentWayPoint &toilet = Point(Dad::kToilet), &outside = Point(Dad::kWaitForBathroom);
    if (Arrives(toilet)) return Run(PissingCoroutine());

    const bool isOccupied = self.currentPlace != "Bathroom" && self.Spouse()->currentPlace == "Bathroom";
    if (!isOccupied || (!isNeedGoToWait && DistanceTo(toilet) >= kMindsBathroomWithin)) {
        isNeedGoToWait = isWaitingMom = false;
        return WalkTo(toilet);
    }
    if (!std::exchange(isNeedGoToWait, true)) WalkTo(outside);
    if (StandsAt(outside) && !std::exchange(isWaitingMom, true)) {
        self.StopAgent();
        TurnTo(outside, 5);
    }
}

Sequence DadToiletState::StartCoroutine() {
    // The announcement and its 5 s pause are used up here; PissingCoroutine arms them for the next
    // visit.
    const bool announces = std::exchange(self.isNeedWaitBeforeToilet, false);
    if (announces) self.Say("Need go toilet");
    const float pause = announces ? 5 : 0;
    co_await Seconds(pause);
    // Until this is set, OnUpdate does not let him approach.
    isStarted = true;
}

Sequence DadToiletState::PissingCoroutine() {
    co_await Seconds(0.1f);
    TurnTo(Point(Dad::kToilet), 3);
    co_await Seconds(1);
    self.toiletCap->NpcForceOpen();
    Perform("Pissing");
    const auto onStream = [this](bool flowing) { isPissing = flowing; };
    co_await Relieve(self, "Start Pissing Audio", "Peesing", onStream);
    self.toiletCap->NpcForceClose();
    co_await Seconds(1);
    self.isNeedWaitBeforeToilet = true;
    self.GoToWaypoint(Point(Dad::kBasin));
}

void DadWashHandState::Begin() {
    DadErrandState::Begin();
    WalkTo(Point(Dad::kBasin));
}

void DadWashHandState::End() {
    Head().isLookAtTarget = Head().isLookAtEnable = false;
    // Needed when he is called away before WashCoroutine stops the washing itself.
    self.StartEvents("Stop Wash Hand");
}

void DadWashHandState::OnUpdate() {
    if (Arrives(Point(Dad::kBasin))) Run(WashCoroutine());
}

Sequence DadWashHandState::WashCoroutine() {
    co_await Seconds(0.1f);
    TurnTo(Point(Dad::kBasin), 3);
    co_await Seconds(1);
    AnnounceCheck();
    self.StartEvents("Start Wash Hand");
    Perform("WashHand");
    co_await Seconds(6);
    self.StartEvents("Stop Wash Hand");
    co_await Seconds(1);
    Leave();
}

void DadSleepState::Begin() {
    self.isDadSleep = true;
    self.isInterestedInPlayer = Head().isLookAtEnable = false;
    self.sleepTimer = kSleepSeconds;
    Run(SleepCoroutine());
}

void DadSleepState::End() {
    // Repeated here because he may be woken before the timer gets to the waking stage.
    OpenEyes();
    self.isDadSleep = false;
}

void DadSleepState::OnUpdate() {
    self.sleepTimer -= Time::Delta();
    if (self.sleepTimer <= 0) return self.GoHome();
    // He stirs once, about 56 s in, and gets up 6 s later. The flag is touched only after the time
    // test passes, so it is not spent early.
    if (self.sleepTimer >= kWakingSeconds || std::exchange(isStartWakeUp, true)) return;
    OpenEyes();
    PhraseManager::instance->StopPhraseByCharacterName("Dad");
    self.SayLine(kWakingLine);
}

void DadSleepState::OpenEyes() {
    self.anim->SetBool("Sleep", false);
    self.animFace->SetBool("Sleep", false);
}

// The snores come 7 s and 32 s after he falls asleep, both before the waking line.
Sequence DadSleepState::SleepCoroutine() {
    co_await Seconds(2);
    self.animFace->SetBool("Sleep", true);
    self.SayLine(kDrowsyLine);
    co_await Seconds(5);
    self.SayLine(kSnoreLine);
    co_await Seconds(25);
    self.SayLine(kSnoreLine);
}

}  // namespace tiptoe
