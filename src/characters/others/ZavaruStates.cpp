/*
 * Scripts what the friend does on the title screen, when he runs off and in the door ending. Timed
 * steps live in coroutines started on entry, while OnUpdate watches a countdown or the distance to
 * a mark. The run-off finishes by moving on to the state that deactivates his object; the door
 * ending instead raises an event and lets him come to a stop. Speeds set here are targets that
 * Walker eases toward.
 */
#include "characters/others/ZavaruStates.h"

#include "characters/framework/HeadLookAt.h"
#include "characters/framework/PhraseGroup.h"
#include "characters/framework/PhraseManager.h"
#include "core/gameflow/GameFlow.h"
#include "core/gameflow/MenuAgreement.h"
#include "core/player/FP_Control.h"
#include "core/player/Hud.h"
#include "core/settings/DifficultyLevel.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "world/events/EventMaganger.h"

namespace tiptoe {

namespace {

// An index into wayPoints, so his parent object must hold at least two marks.
constexpr int kRunOffPoint = 1;
// Wider than Walker::kArrivedWithin, so the ending is announced while he is still running.
constexpr float kCompleteWithin = 1;
constexpr const char* kNewYearNote = "С Новым Годом! Это сообщение выведено один раз при запуске игры.";

/// The key of a line, and the animator trigger that goes with it.
constexpr std::pair<std::string_view, std::string_view> kGestures[] = {
    {"key1", "I'm tired, start!"},    {"key2", "Let's go"},   {"key3", "You're too long"}, {"key8", "Thinking"},
    {"key9", "Off to the pond now!"}, {"key11", "Hot"},       {"key12", "Happy"},          {"key13", "Dance"},
    {"key14", "Finally home!"},       {"key15", "LookAtYou"}, {"key17", "Talk"},           {"Throw", "Throw"},
};

// Kept through PerRun and not in the state, so a newly made idle state does not look at the date
// again.
struct NewYear {
    /// The date has been looked at in this run.
    bool HappyNewYearGreetings = false;
};

// True from 23:55 to 23:59 on 31 December; at midnight the day and month no longer match.
bool IsAlmostNewYear(const DateTime& now) {
    return now.month == 12 && now.day == 31 && now.hour == 23 && now.minute >= 55;
}

float PauseAfterGreeting() { return Random::Range(50.f, 60.f); }

}  // namespace

void ZavaruIdleState::OnEnter() {
    zavaru->StopAgent();
    timeUntilNextPhrase = Random::Range(7.f, 10.f);
}

void ZavaruIdleState::OnUpdate() {
    // The countdown does not begin until all three conditions hold, so the first 7 to 10 seconds
    // are measured from then and not from OnEnter.
    if (!GameFlow::instance || GameFlow::instance->isSayHello == 0 || !MenuAgreement::HasAgreed()) return;
    timeUntilNextPhrase -= Time::Delta();
    // Comes before the test of the timer, because a greeting raises it to 50 to 60 seconds and so
    // holds back chatter that was due in this very frame.
    CheckNewYearTime();
    if (timeUntilNextPhrase > 0) return;
    zavaru->phraseGroup->PlayDifrentKeyPhraseWithoutSubtitles(
        DifficultyLevel::Instance->CurrentIsNight() ? kNightChatter : kDayChatter);
    // The gesture is looked up by the group's currentKey, so the phrase has to be chosen first.
    StartAnimationGesture();
    timeUntilNextPhrase = Random::Range(20.f, 30.f);
}

// Also drops a greeting that is still in its two-second wait.
void ZavaruIdleState::OnExit() { zavaru->StopStateCoroutine(); }

void ZavaruIdleState::CheckNewYearTime() {
    // The order matters: while he is speaking, the test stops before the exchange and the one look
    // at the date is not used up. The first silent frame uses it whatever the date, so a look at
    // 23:50 means no greeting at 23:55.
    if (zavaru->mouth->IsPlaying() || std::exchange(PerRun<NewYear>().HappyNewYearGreetings, true)) return;
    if (!IsAlmostNewYear(Device::Current().LocalTime())) return;
    Log::Info("{}", kNewYearNote);
    zavaru->StartStateCoroutine(Greet());
    // Set here to keep chatter out of the two-second wait, and again in Greet so that the full
    // pause follows the line.
    timeUntilNextPhrase = PauseAfterGreeting();
}

Sequence ZavaruIdleState::Greet() {
    co_await Seconds(2);
    Log::Info("{}", kNewYearNote);
    PhraseManager::instance->PlayPhrase("Zavaru", Zavaru::kNewYearLine);
    timeUntilNextPhrase = PauseAfterGreeting();
}

void ZavaruIdleState::StartAnimationGesture() {
    for (const auto& [key, trigger] : kGestures) {
        // A key that is not in the table sets no trigger, and the phrase plays without a gesture.
        if (key == zavaru->phraseGroup->currentKey) zavaru->anim->SetTrigger(trigger);
    }
}

void ZavaruRunawayState::OnEnter() {
    Log::Info("Runaway Enter");
    zavaru->StartStateCoroutine(RunOff());
}

Sequence ZavaruRunawayState::RunOff() {
    zavaru->anim->SetBool("isMovement", true);
    zavaru->anim->Play("Blend Tree");
    zavaru->SetNewDestination(zavaru->wayPoints[kRunOffPoint]->Position());
    zavaru->SetPace(4, 5);
    zavaru->StartAgent();
    zavaru->eventManager->StartEvents("Runaway");
    // He is already moving when the parting words begin.
    co_await Seconds(0.4f);
    zavaru->phraseGroup->PlayPhraseWithoutSubtitles(kPartingWords);
}

void ZavaruRunawayState::OnUpdate() {
    zavaru->lookAt->LookAtOff();
    if (zavaru->DistanceTo(*zavaru->wayPoints[kRunOffPoint]) >= Walker::kArrivedWithin) return;
    zavaru->StopAgent();
    zavaru->DisableState();
}

void ZavaruRunawayState::OnExit() { Log::Info("Runaway Exit"); }

void ZavaruDisableState::OnEnter() {
    Log::Info("Disable Enter");
    zavaru->Owner().SetActive(false);
}

void ZavaruDisableState::OnExit() { Log::Info("Disable Exit"); }

void ZavaruEndingDoorState::OnEnter() {
    Zavaru::OnEndingDoor().Raise();
    GameFlow& game = *GameFlow::instance;
    game.controller->Owner().SetActive(false);
    Log::Info("EndingDoor Enter");
    zavaru->StartStateCoroutine(RunToExit());
    Hud::Focus(true);
}

Sequence ZavaruEndingDoorState::RunToExit() {
    GameFlow& game = *GameFlow::instance;
    if (game.canvasFP) game.canvasFP->SetEnabled(false);
    game.inventory->SetActive(false);
    game.crossChair->Require<Image>().SetEnabled(false);
    PhraseManager::instance->PlayPhrase("Zavaru", Zavaru::kEndingLine);

    zavaru->anim->SetBool("isMovement", true);
    zavaru->anim->SetBool("Runaway", true);
    zavaru->SetNewDestination(zavaru->currentWayPoint->Position());
    // Written straight to the agent so that he sets off at 2 at once. SetPace(4, 5) then closes
    // the gap to 4 at a rate of about one per second, which brings him near 3.9 after the three
    // seconds; SetPace(2, 1) slows him again at a fifth of that rate.
    zavaru->agent->speed = 2;
    zavaru->SetPace(4, 5);
    zavaru->StartAgent();
    co_await Seconds(3);
    zavaru->SetPace(2, 1);
    zavaru->anim->SetBool("Runaway", false);
    Hud::Focus(true);
}

void ZavaruEndingDoorState::OnUpdate() {
    zavaru->lookAt->LookAtOff();
    const float distance = zavaru->DistanceTo(*zavaru->currentWayPoint);
    // The exchange is reached only inside the distance and lets the event through once. At 0.8 m
    // it is raised and he runs on; below 0.1 m he stops.
    if (distance < kCompleteWithin && !std::exchange(isEnded, true)) Zavaru::OnLedOut().Raise();
    if (distance < Walker::kArrivedWithin) zavaru->StopAgent();
}

void ZavaruEndingDoorState::OnExit() { Log::Info("EndingDoor Exit"); }

}  // namespace tiptoe
