/*
 * Runs Zozev's behaviour as a chain of short-lived states, where a state typically gives him a
 * destination on entry, polls for arrival in OnUpdate, then plays a timed coroutine and hands over
 * to the next. A delivery or a big noise leads to a check, and the check ends in the basement or
 * at the punishment switch. A chase leads to a catch or, with the player in the save zone, to the
 * lift or the basement. What must outlive a state, such as isNeedCheckAfterDelivery, is kept as a
 * flag on Zozev himself.
 */
#include "minigame/characters/ZozevStates.h"

#include "characters/framework/AI_Vision.h"
#include "characters/framework/HeadLookAt.h"
#include "characters/framework/PhraseGroup.h"
#include "characters/framework/PhraseManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "minigame/characters/VuviState.h"
#include "minigame/characters/Zozev.h"
#include "minigame/game/VeskControlPanel.h"
#include "minigame/game/VeskGameController.h"
#include "minigame/game/VeskHelpers.h"
#include "minigame/interactions/VeskInteractable.h"

namespace tiptoe {
namespace {

constexpr float kTurnSpeed = 5, kCatchTurnSpeed = 1000;
constexpr float kDeliverySpeed = 0.8f, kPunishSpeed = 2, kChaseSpeed = 4, kChaseAcceleration = 4, kLiftSpeed = 2;
constexpr float kGotchaWithin = 3;
constexpr int kChaseLine = 16, kGotchaLine = 22, kPunishLine = 23, kAngryLine = 25;
// Zozev's and Vuvi's phrase groups are both asked for this name, so a rename has to fit both.
constexpr std::string_view kBigNoiseGroup = "Reaction to big noise";

}  // namespace

// Derived OnEnter methods call this first, because until it has run zozev is empty and their next
// lines use it.
void ZozevState::OnEnter() { zozev = Zozev::instance; }

// Cuts five characters off each end of the dynamic type's name: "ZozevChaseState" has 15, so 5 are
// taken from index 5 and "Chase" is logged. A state class named to another pattern would be logged
// wrongly, and a name under five characters would make substr throw.
void ZozevState::Announce(std::string_view what) const {
    const std::string type = NameOfType(typeid(*this));
    const std::string_view role = std::string_view(type).substr(5, type.size() - 10);
    Log::Info("{} {}", role, what);
}

// The latch sits in the state object, so a coroutine started on a true result starts once, however
// long he stands on the mark. Nothing lowers it; the next state begins with false because it is a
// new object.
bool ZozevState::Arrives(int waypoint) {
    if (isArrivedAtPoint || !zozev->IsAt(waypoint)) return false;
    isArrivedAtPoint = true;
    return true;
}

void ZozevBasementState::OnEnter() {
    ZozevState::OnEnter();
    Announce("Enter");
    zozev->SetNewDestination(zozev->WaypointPosition(Zozev::kBasement));
    zozev->StartAgent();
    zozev->SetSpeedAtOnce(1);
}

void ZozevBasementState::OnUpdate() {
    if (Arrives(Zozev::kBasement)) zozev->StopAgent();
}

void ZozevBasementState::OnExit() { Announce("Exit"); }

void ZozevBoxDeliveryState::OnEnter() {
    ZozevState::OnEnter();
    Announce("Enter");
    zozev->boxInHand->SetEnabled(true);
    // Steers the check that follows, since Spot() picks kAfterDelivery while this is set. Among
    // these states only ZozevCheckState clears it, on its way out.
    zozev->isNeedCheckAfterDelivery = true;
    zozev->SetNewDestination(zozev->WaypointPosition(Zozev::kShelf));
    zozev->SetSpeedAtOnce(kDeliverySpeed);
    zozev->StartAgent();
    zozev->anim->SetBool("isMovement", false);
    zozev->anim->SetBool("BoxDelivery", true);
}

void ZozevBoxDeliveryState::OnUpdate() {
    if (Arrives(Zozev::kShelf)) zozev->StartStateCoroutine(LayBox());
}

// The check takes over about 1.76 seconds after arrival (0.01 + 1 + 0.45 + 0.3), longer if he is
// paused meanwhile.
Sequence ZozevBoxDeliveryState::LayBox() {
    zozev->StopAgent();
    co_await zozev->Wait(0.01f);
    zozev->StartBodyLookAtPoint(zozev->WaypointLookAt(Zozev::kShelf), kTurnSpeed);
    co_await zozev->Wait(1);
    zozev->anim->SetTrigger("Box Lay");
    co_await zozev->Wait(0.45f);
    // The carried box vanishes in the same step as the shelf one is opened, 0.45 seconds after the
    // trigger. A change in the animation's timing has to be matched here.
    zozev->boxInHand->SetEnabled(false);
    zozev->boxInShalfe->ForceOpen();
    zozev->anim->SetBool("BoxDelivery", false);
    zozev->anim->SetBool("isMovement", true);
    co_await zozev->Wait(0.3f);
    zozev->NextState(std::make_shared<ZozevCheckState>());
}

void ZozevBoxDeliveryState::OnExit() {
    Announce("Exit");
    // If another state breaks in, LayBox must not go on to call NextState and pull him out of it.
    zozev->StopStateCoroutine();
    zozev->isNeedCheckBigNoise = false;
}

// Read afresh at each use, so the flag has to hold for the whole check; clearing it midway would
// switch his mark and what he looks at.
int ZozevCheckState::Spot() const { return zozev->isNeedCheckAfterDelivery ? Zozev::kAfterDelivery : Zozev::kMainroom; }

// Sets no speed, so the one asked for by the state before carries over, for example kDeliverySpeed
// after a box.
void ZozevCheckState::OnEnter() {
    ZozevState::OnEnter();
    Announce("Enter");
    zozev->anim->SetBool("isMovement", true);
    zozev->headLookAt->isLookAtEnable = true;
    zozev->headLookAt->isForceLookAtPlayer = true;
    zozev->SetNewDestination(zozev->WaypointPosition(Spot()));
    zozev->StartAgent();
}

// Measures the distance itself instead of calling Arrives, which leaves the last value in
// distanceToWaypoint. The comparison is strict: 0.09 counts as arrived, 0.1 does not. isCheking
// then keeps Check from being started again on later frames.
void ZozevCheckState::OnUpdate() {
    if (!isArrivedAtPoint) {
        distanceToWaypoint = Distance(zozev->Position(), zozev->WaypointPosition(Spot()));
        isArrivedAtPoint = distanceToWaypoint < Zozev::kArrivedWithin;
    }
    if (isArrivedAtPoint && !isCheking) {
        isCheking = true;
        zozev->StopAgent();
        zozev->StartStateCoroutine(Check());
    }
    // Overrides every frame what OnEnter set: his head follows only while Vuvi is out of the cage.
    zozev->headLookAt->isLookAtEnable = !zozev->vuviState->inCage;
}

// Evidence is looked for at the very start, but the verdict is read 9 seconds later (0.1 + 1.5 +
// 3.5 + 3.9), after the three spoken acts. Another 3 seconds pass before the next state.
Sequence ZozevCheckState::Check() {
    VeskInteractableForCheck& table = *zozev->interactableForCheck;
    table.FindEvidence("Mainroom");
    zozev->SayGroup("Check Act 1");
    co_await zozev->Wait(0.1f);
    zozev->StartBodyLookAtPoint(zozev->WaypointLookAt(Spot()), kTurnSpeed);
    co_await zozev->Wait(1.5f);
    zozev->SayGroup("Check Act 2");
    co_await zozev->Wait(3.5f);
    zozev->SayGroup("Check Act 3");
    co_await zozev->Wait(3.9f);
    // Written in both cases, so a true left from an earlier check cannot cause a punishment now.
    // The choice after the last wait goes by this flag, not by the table.
    zozev->isNeedPlayerPunishe = table.haveEvidence;
    if (table.haveEvidence) {
        zozev->StartBodyLookAtPoint(*zozev->targetPlayer, kTurnSpeed);
        zozev->Say(table.currentEvidencePhraseNum);
        zozev->anim->SetBool("isMovement", false);
        zozev->anim->SetTrigger("NoticedEvidence");
    } else {
        zozev->SayGroup("Check Act 4");
    }
    co_await zozev->Wait(3);
    if (zozev->isNeedPlayerPunishe) {
        zozev->NextState(std::make_shared<ZozevGoesToPunishState>());
    } else {
        zozev->NextState(std::make_shared<ZozevBasementState>());
    }
}

void ZozevCheckState::OnExit() {
    Announce("Exit");
    zozev->StopStateCoroutine();
    zozev->headLookAt->isLookAtTarget = zozev->headLookAt->isLookAtEnable = false;
    zozev->headLookAt->isForceLookAtPlayer = false;
    zozev->isNeedCheckBigNoise = zozev->isNeedCheckAfterDelivery = false;
    // A trigger that the animator has not yet used up would otherwise stay armed and could fire in
    // a later state.
    zozev->anim->ResetTrigger("NoticedEvidence");
}

void ZozevGoesToPunishState::OnEnter() {
    ZozevState::OnEnter();
    Announce("Enter");
    zozev->SetNewDestination(zozev->WaypointPosition(Zozev::kSwitch));
    zozev->currentSpeedAgent = kPunishSpeed;
    zozev->StartAgent();
    zozev->anim->SetBool("isMovement", true);
}

void ZozevGoesToPunishState::OnUpdate() {
    if (Arrives(Zozev::kSwitch)) zozev->StartStateCoroutine(Punish());
}

// The shock comes at once with the switch animation, and the 2 seconds after it let both be seen
// before he is moved to the basement. The coroutine makes no next state itself, so he remains in
// this one until something else changes it.
Sequence ZozevGoesToPunishState::Punish() {
    zozev->StopAgent();
    co_await zozev->Wait(0.1f);
    zozev->StartBodyLookAtPoint(zozev->WaypointLookAt(Zozev::kSwitch), kTurnSpeed);
    zozev->Say(kPunishLine);
    zozev->anim->SetBool("isMovement", false);
    zozev->anim->SetTrigger("SwitchElectric");
    zozev->vuviState->ElectricDischarge();
    co_await zozev->Wait(2);
    zozev->TeleportTo(zozev->WaypointPosition(Zozev::kBasement));
    zozev->mainDoor->ForceClose();
    zozev->veskInteractionController->ResetInteractions();
}

void ZozevGoesToPunishState::OnExit() {
    Announce("Exit");
    zozev->StopStateCoroutine();
    zozev->anim->ResetTrigger("Swears");
}

void ZozevMoveToBigNoiseState::OnEnter() {
    ZozevState::OnEnter();
    Announce("Enter");
    // Arrives(kMainroom) is polled from the first frame. Without this jump, a Zozev already
    // standing on that mark would count as arrived and skip the whole reaction.
    zozev->TeleportTo(zozev->WaypointPosition(Zozev::kBasement));
    zozev->isNeedCheckBigNoise = true;
    zozev->StartStateCoroutine(React());
}

// Vuvi's phrase comes first and Zozev's a second later; he sets off 4 seconds after the noise.
// Vuvi's phrase group may be absent, and then only Zozev speaks.
Sequence ZozevMoveToBigNoiseState::React() {
    zozev->StopAgent();
    if (zozev->vuviState->phraseGroup) zozev->vuviState->phraseGroup->PlayPhraseWithoutSubtitles(kBigNoiseGroup);
    co_await zozev->Wait(1);
    zozev->SayGroup(kBigNoiseGroup);
    co_await zozev->Wait(3);
    zozev->SetNewDestination(zozev->WaypointPosition(Zozev::kMainroom));
    zozev->SetSpeedAtOnce(1);
    zozev->StartAgent();
    zozev->anim->SetBool("isMovement", true);
}

void ZozevMoveToBigNoiseState::OnUpdate() {
    zozev->headLookAt->isLookAtEnable = !zozev->vuviState->inCage;
    if (!Arrives(Zozev::kMainroom)) return;
    zozev->StopAgent();
    zozev->NextState(std::make_shared<ZozevCheckState>());
}

void ZozevMoveToBigNoiseState::OnExit() {
    Announce("Exit");
    zozev->StopStateCoroutine();
    zozev->isNeedCheckBigNoise = false;
}

void ZozevChaseState::OnEnter() {
    ZozevState::OnEnter();
    Announce("Enter");
    zozev->currentSpeedAgent = kChaseSpeed;
    zozev->currentAcceleration = kChaseAcceleration;
    zozev->headLookAt->isLookAtEnable = true;
    zozev->headLookAt->isLookAtTarget = false;
    zozev->StartAgent();
    // A delivery that was broken off leaves this flag and the box in his hand as they were, so the
    // chase clears both.
    zozev->anim->SetBool("BoxDelivery", false);
    zozev->anim->SetBool("isMovement", true);
    // Cuts off whatever he was saying, so the chase line is not spoken over it.
    if (zozev->mouthSource) zozev->mouthSource->Stop();
    zozev->Say(kChaseLine);
    zozev->boxInHand->SetEnabled(false);
}

// The save zone is tested before the vision, so no catch can start from here while the player is
// inside it. The destination is renewed every frame because the player moves.
void ZozevChaseState::OnUpdate() {
    zozev->SetNewDestination(zozev->targetPlayerFoot->Position());
    if (!isSayPhraseGotcha && zozev->distanceToPlayer < kGotchaWithin) {
        // Set even when his mouth is busy, so a line missed at that moment is not made up for
        // later in this chase.
        isSayPhraseGotcha = true;
        if (!zozev->mouthSource || !zozev->mouthSource->IsPlaying()) zozev->Say(kGotchaLine);
    }
    if (zozev->vuviState->isPlayerInSaveZone) {
        if (zozev->isPlayerCatched || isSayPhraseBastrad || !zozev->isNeedSayOhYouBastrad) return;
        // Either flag alone keeps this branch from running twice. isPlayerCatched lives on Zozev
        // and so also holds it back in a later chase, until it is cleared.
        isSayPhraseBastrad = zozev->isPlayerCatched = true;
        zozev->Say(kAngryLine);
        zozev->anim->SetTrigger("AngryEnding");
        zozev->StartStateCoroutine(GoBack());
        return;
    }
    if (zozev->vision->isDetectTarget && !zozev->isCrouching) zozev->NextState(std::make_shared<ZozevCatchState>());
}

// A remembered code sends him to raise the lift and chase again; otherwise he goes home.
Sequence ZozevChaseState::GoBack() {
    co_await zozev->Wait(2.5f);
    if (zozev->veskControlPanel->IsCodeRemembered()) {
        zozev->NextState(std::make_shared<ZozevLiftUpState>());
    } else {
        zozev->NextState(std::make_shared<ZozevBasementState>());
    }
}

void ZozevChaseState::OnExit() { Announce("Exit"); }

void ZozevLiftUpState::OnEnter() {
    ZozevState::OnEnter();
    Announce("Enter");
    zozev->SetNewDestination(zozev->WaypointPosition(Zozev::kLift));
    zozev->StartAgent();
    zozev->SetSpeedAtOnce(kLiftSpeed);
    zozev->isNeedCatchPlayerAfterPanel = true;
}

void ZozevLiftUpState::OnUpdate() {
    if (!Arrives(Zozev::kLift)) return;
    zozev->StopAgent();
    // Calls the lift itself, not VeskControlPanel::LiftUp, so neither the power check nor the big
    // noise applies. Going through the panel could send him off to investigate his own noise.
    zozev->veskControlPanel->elevator->LiftUp();
    zozev->NextState(std::make_shared<ZozevChaseState>());
}

void ZozevLiftUpState::OnExit() { Announce("Exit"); }

// Silences Vuvi, closes the UI panel and holds the game before the catch plays. This state's
// OnExit lifts neither the mute nor the hold.
void ZozevCatchState::OnEnter() {
    ZozevState::OnEnter();
    Announce("Enter");
    zozev->isPlayerCatched = true;
    zozev->headLookAt->isLookAtEnable = zozev->headLookAt->isForceLookAtPlayer = false;
    if (zozev->phraseManager) {
        zozev->phraseManager->StopPhraseByCharacterName("Vuvi");
        zozev->phraseManager->MuteCharacter("Vuvi", true);
    }
    zozev->StopAgent();
    zozev->veskGameController->CloseUIPanel();
    zozev->veskGameController->Hold(VeskHold::Catch, true);
    zozev->StartStateCoroutine(Catch());
}

// The loss is declared 1.44 seconds after the catch animation starts, and only then is the catch
// camera switched off. The very high turn speed brings him round to the player almost at once.
Sequence ZozevCatchState::Catch() {
    co_await zozev->Wait(0.01f);
    zozev->StartBodyLookAtPoint(*zozev->targetPlayer, kCatchTurnSpeed);
    zozev->catchCamera->SetEnabled(true);
    if (zozev->catchSource) zozev->catchSource->Play();
    zozev->anim->Play("Catch");
    co_await zozev->Wait(1.44f);
    zozev->vuviState->YouLose();
    zozev->catchCamera->SetEnabled(false);
}

void ZozevCatchState::OnExit() {
    Announce("Exit");
    zozev->StopStateCoroutine();
}

}  // namespace tiptoe
