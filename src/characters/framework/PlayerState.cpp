/*
 * Freezes, moves and resets the player, and times what he says. Two slots carry the longer
 * actions: `reset` for Reset, `stateCoroutine` for hints and delayed reactions; a reset ends a
 * running one and bars new ones until it is done. TeleportFpControllerTo only requests a move,
 * which OnPhysicsStep carries out. Arrest takes away movement, voice, interaction and inventory,
 * and Reset gives them back. The black screens lock pausing through GameFlow until CanPause.
 */
#include "characters/framework/PlayerState.h"

#include "characters/dad/Dad.h"
#include "characters/framework/PhraseGroup.h"
#include "characters/framework/PhraseManager.h"
#include "characters/mom/Mom.h"
#include "core/gameflow/GameFlow.h"
#include "core/interactions/InteractionRaycaster.h"
#include "core/player/FP_Body.h"
#include "core/player/FP_Control.h"
#include "core/player/FP_Head.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "world/audio/MixerAudio.h"
#include "world/cutscenes/Controller_Animation.h"

namespace tiptoe {

namespace {

constexpr float kTeleportedWithin = 0.1f, kResetStep = 0.2f;
constexpr float kFadeOutSeconds = 0.51f, kFadeInOutSeconds = 1.01f;
constexpr int kBackroomsLine = 79;

}  // namespace

void PlayerState::Describe(Type<PlayerState>& type) {
    using T = PlayerState;
    type.Field("fpCamera", &T::fpCamera)
        .Field("fpListener", &T::fpListener)
        .Field("mixerAudio", &T::mixerAudio)
        .Field("fP_Control", &T::fP_Control);
    type.Field("blackScreen", &T::blackScreen).Field("onDarken", &T::onDarken).Field("onUncover", &T::onUncover);
    type.Field("inventoryUI", &T::inventoryUI).Field("phraseGroup", &T::phraseGroup).Field("wayPoints", &T::wayPoints);
    type.Field("currentPlace", &T::currentPlace).Field("isPlayerAtHome", &T::isPlayerAtHome);
    type.Field("isEscapedDoor", &T::isEscapedDoor).Field("isEscapedGate", &T::isEscapedGate);
    type.Field("isReactedToBigNoise", &T::isReactedToBigNoise)
        .Field("isReactedToFailedCheck", &T::isReactedToFailedCheck);
    type.Field("isReactedToArrest", &T::isReactedToArrest);
    type.Operation("ResetPlayer", &T::ResetPlayer)
        .Operation("StartGame", &T::StartGame)
        .Operation("TeleportFpControllerTo", &T::TeleportFpControllerTo);
    type.Operation("BlackScreenFadeIn", &T::BlackScreenFadeIn).Operation("BlackScreenBlack", &T::BlackScreenBlack);
    type.Operation("BlackScreenFadeOut", &T::BlackScreenFadeOut)
        .Operation("BlackScreenFadeInOut", &T::BlackScreenFadeInOut);
    type.Operation("CantPause", &T::CantPause)
        .Operation("CanPause", &T::CanPause)
        .Operation("SetCurrentPlace", &T::SetCurrentPlace);
    type.Operation("SetEscapedGate", &T::SetEscapedGate).Operation("ToggleIsPlayerAtHome", &T::ToggleIsPlayerAtHome);
    type.Operation("HintToBigNoise", &T::HintToBigNoise).Operation("ReactionToFailedCheck", &T::ReactionToFailedCheck);
    type.Operation("ReactionToArrest", &T::ReactionToArrest).Operation("ReactionToBackrooms", &T::ReactionToBackrooms);
    type.Operation("StopStateCoroutine", &T::StopStateCoroutine);
}

PlayerState* PlayerState::Instance() { return _instance.GetOrAdd("AI.Player.PlayerState", true); }

void PlayerState::OnCreate() { _instance.Claim(*this); }

void PlayerState::OnCheckContent() {
    for (const char* group :
         {"First reaction to punishment", "Need to go back", "I hope I haven't forgotten anything",
          "Reaction to failed check", "Reaction to big noise", "Need to hide urgently", "I hate running"}) {
        phraseGroup->CheckGroup(*this, group);
    }
    PhraseManager::instance->CheckLine(*this, "Player", kBackroomsLine);
}

void PlayerState::StartGame() {
    ResetPlayer();
    currentPlace = "Mainroom";
    // Cleared here and not in Reset, so a reset in mid-game does not let him repeat a reaction he
    // has already had.
    isReactedToBigNoise = isReactedToFailedCheck = isReactedToArrest = false;
}

void PlayerState::TeleportFpControllerTo(Object& target) {
    // He stays in this layer until OnPhysicsStep finds him at the target. A second call before
    // then just replaces the target.
    Owner().SetLayer(LayerNamed("Ghost"));
    teleportTarget = target;
}

void PlayerState::OnPhysicsStep() {
    if (!teleportTarget) return;
    // Arrival is confirmed only in a later step: from 5 units away, one step sets the position,
    // and the next measures 0 and restores the layer. If he is more than 0.1 off by then, he is
    // moved again.
    if (Distance(Owner().Position(), teleportTarget->Position()) > kTeleportedWithin)
        return Owner().SetPosition(teleportTarget->Position());
    teleportTarget = nullptr;
    Owner().SetLayer(LayerNamed("Player"));
}

void PlayerState::PutOnMark(Mark mark) {
    // `mark` indexes the list directly, so wayPoints needs an entry for each Mark, in the order of
    // the enum.
    TeleportFpControllerTo(wayPoints[mark]->Owner());
    fP_Control->_scriptFP_Head->StartLookAtPoint(*wayPoints[mark]->lookAtTransform, 3);
}

// Looking and climbing over stay separate, because Arrest leaves looking alone and switches
// climbOver off itself.
void PlayerState::AllowMoving(bool allowed) {
    fP_Control->Move(allowed);
    fP_Control->Crouch(allowed);
    fP_Control->climbing = allowed;
}

void PlayerState::Arrest() {
    PhraseManager::instance->StopPhraseByCharacterName("Player");
    // Muting only bars later plays, so the line under way has to be stopped as well. Lines with
    // ignoreMute still get through when PhraseGroup plays them with subtitles in the ordinary way.
    PhraseManager::instance->MuteCharacter("Player", true);
    fP_Control->_scriptFP_Body->ToggleCrouch(false);
    AllowMoving(false);
    fP_Control->climbOver = false;
    fP_Control->_scriptInteractionRaycaster->interactableEnabled = false;
    inventoryUI->SetActive(false);
}

Sequence PlayerState::Reset() {
    stateCoroutine.Stop();
    isEscapedDoor = false;
    fP_Control->look = false;
    AllowMoving(false);
    fP_Control->_scriptFP_Body->ToggleCrouch(true);
    TeleportFpControllerTo(wayPoints[kStart]->Owner());
    // Gives the physics steps time to carry out the teleport before the view is turned and
    // uncovered. With the second wait, he is held for 0.4 s.
    co_await Seconds(kResetStep);

    fP_Control->_scriptFP_Head->StartLookAtPoint(*wayPoints[kStart]->lookAtTransform, 100);
    inventoryUI->SetActive(true);
    co_await Seconds(kResetStep);

    BlackScreenFadeOut();
    AllowMoving(true);
    fP_Control->look = fP_Control->climbOver = true;
    fP_Control->_scriptInteractionRaycaster->interactableEnabled = true;
    PhraseManager::instance->MuteCharacter("Player", false);
    currentPlace = "Mainroom";
    if (mixerAudio) mixerAudio->SetAudioData("House");
}

void PlayerState::PlayBlackScreen(std::string_view clip, const EventList& cover) {
    if (blackScreen) blackScreen->Play(clip);
    // The events and the pause lock follow even when no blackScreen is set.
    cover.Invoke();
    CantPause();
}

void PlayerState::BlackScreenFadeOut() {
    PlayBlackScreen("FadeOut", onUncover);
    // Lifts the lock that PlayBlackScreen has just set. FadeIn and Black schedule no such call, so
    // after them the lock holds until something else runs CanPause.
    CallLater("CanPause", kFadeOutSeconds);
}

void PlayerState::BlackScreenFadeInOut() {
    PlayBlackScreen("FadeInOut", {});
    CallLater("CanPause", kFadeInOutSeconds);
}

void PlayerState::LockPause(bool locked) {
    if (GameFlow::instance) GameFlow::instance->isBlackScreen = locked;
}

void PlayerState::StartStateCoroutine(Sequence sequence) {
    // During a reset the request is dropped, not queued. Otherwise it replaces what is running: a
    // failed check 3 s into the noise hint cuts the hint off while its flag is still unset, so a
    // later noise can start it again.
    if (!reset.IsRunning()) stateCoroutine.Restart(*this, std::move(sequence));
}

void PlayerState::HintToBigNoise() {
    if (!isReactedToBigNoise) StartStateCoroutine(HintAfterBigNoise());
}

Sequence PlayerState::HintAfterBigNoise() {
    co_await Seconds(5);
    if (currentPlace != "Mainroom") phraseGroup->PlayPhraseName("Need to go back");
    co_await Seconds(5);
    phraseGroup->PlayPhraseName("I hope I haven't forgotten anything");
    isReactedToBigNoise = true;
}

void PlayerState::ReactionToFailedCheck() {
    if (!isReactedToFailedCheck) StartStateCoroutine(ReactToFailedCheck());
}

Sequence PlayerState::ReactToFailedCheck() {
    co_await Seconds(3);
    // Ends without setting the flag when a parent is with him, so a later failed check can still
    // bring the reaction.
    if (Mom::Instance()->IsWithPlayer() || Dad::Instance()->IsWithPlayer()) co_return;
    isReactedToFailedCheck = true;
    phraseGroup->PlayPhraseName("Reaction to failed check");
}

void PlayerState::ReactionToArrest() {
    if (!std::exchange(isReactedToArrest, true)) phraseGroup->PlayPhraseName("First reaction to punishment");
}

void PlayerState::ReactionToBackrooms() {
    // Shares its flag with ReactionToArrest: whichever comes first uses it up for both until
    // StartGame.
    if (!std::exchange(isReactedToArrest, true))
        PhraseManager::instance->PlayPhraseWithSubtitle("Player", kBackroomsLine);
}

}  // namespace tiptoe
