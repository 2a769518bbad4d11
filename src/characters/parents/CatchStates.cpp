/*
 * Plays out a catch and the walk to a scolding. A catch is one coroutine that turns to the player,
 * winds up and fades to black, after which StartPunishment chooses between a chore and the belt
 * ending. The counts and the last chore are kept on the parent, so they carry over from one state
 * to the next. A parent on the way to scold gives way if the other is already there.
 */
#include "characters/parents/CatchStates.h"

#include "characters/framework/PlayerState.h"
#include "core/gameflow/GameFlow.h"
#include "core/player/Hud.h"
#include "core/services/TolvHaptics.h"
#include "core/settings/DifficultyLevel.h"
#include "engine/math/Random.h"

namespace tiptoe {
namespace {

constexpr float kAtOnce = 1000;
constexpr float kSwearsWithin = 4, kYieldsWithin = 1;

}  // namespace

void CatchState::Begin() {
    parent.StartEvents("Catch");
    parent.anim->Play(parent.isCurrentPlaceAttic ? "Catch Attic" : "Catch");
    // Counted before the coroutine runs, because StartPunishment includes the present catch in its
    // total.
    ++parent.countPunishments;
    parent.isPlayerCatched = true;
    parent.isInterestedInPlayer = Head().isLookAtEnable = false;
    if (Parent* spouse = parent.Spouse()) spouse->isInterestedInPlayer = false;
    parent.StopAgent();
    PlayerState::Instance()->Arrest();
    Run(CatchCoroutine());
    TolvHaptics::Play(VibrationTypes::Strong, 1, true);
}

void CatchState::End() {
    parent.StartEvents("Catch End");
    TolvHaptics::Stop();
}

void CatchState::OnUpdate() { Hud::ClosePanels(); }

void CatchState::Gloat() {
    if (!parent.isPlayerTeachesLessons) parent.Say("Catch");
}

Sequence CatchState::CatchCoroutine() {
    co_await Seconds(0.01f);
    parent.StartBodyLookAtPoint(*parent.targetPlayer, kAtOnce);
    co_await Seconds(turnSeconds);
    WindUp();
    co_await Seconds(1);
    PlayerState::Instance()->BlackScreenFadeIn();
    // Gives the fade time to cover the view before the next state takes over.
    co_await Seconds(0.55f);
    StartPunishment();
}

void CatchState::StartPunishment() {
    const DifficultyLevel& difficulty = *DifficultyLevel::Instance;
    // Both parents draw on the same attempts: with three allowed, one catch here and two by the
    // spouse end the game.
    const int catches = parent.countPunishments + (parent.Spouse() ? parent.Spouse()->countPunishments : 0);
    if (catches >= difficulty.CurrentAttempts() ||
        (difficulty.CurrentGameOverIfCatch() && !parent.isPlayerWasStudying)) {
        return GameFlow::instance->StartBeltEnding();
    }
    // The comparison serves as the index: if the last chore was chores[0] it yields 1, the other
    // one, and otherwise 0. The count check makes sure that the last chore was one of this pair;
    // if not, one is drawn below.
    if (parent.countPunishments == 2 && std::ranges::count(chores, parent.lastPunishments)) {
        return parent.NextState(MakePunishment(chores[parent.lastPunishments == chores[0]]));
    }
    parent.lastPunishments = chores[Random::Range(0, 2)];
    parent.NextState(MakePunishment(parent.lastPunishments));
}

void GoesToPunishState::Begin() {
    isNeedSwearsOutLoud = true;
    WalkTo(Point(scoldingPoint), 2);
}

void GoesToPunishState::OnUpdate() {
    const float distance = DistanceTo(Point(scoldingPoint));
    const Parent* spouse = parent.Spouse();
    const bool spouseIsThereFirst = spouse && spouse->isNeedPlayerPunishe && spouse->currentPlace == "Mainroom";
    // A spouse who is only watching does not count, or both would stand by and nobody would scold.
    // This comes before the arrival test, so that he yields instead of starting his own scolding.
    if (!isArrivedAtPoint && distance < kYieldsWithin && spouseIsThereFirst && !spouse->IsIn<WatchOnPlayerState>()) {
        return parent.Enter(Role::WatchOnPlayer);
    }
    if (Arrives(Point(scoldingPoint))) Run(SwearCoroutine());
    // The exchange comes last, so the flag is spent only inside the band. With swearsBeyond at 2,
    // he swears at 3.9 m but not at 5 m or 1.5 m.
    if (distance > swearsBeyond && distance < kSwearsWithin && std::exchange(isNeedSwearsOutLoud, false))
        SwearOutLoud();
}

void GoesToPunishState::Scold() {
    // StartPunishment reads this flag: once it is set, a catch no longer ends the game by the
    // game-over-on-catch rule alone.
    parent.isPlayerWasStudying = true;
    parent.Say("Scolds the player");
    Perform("Swears");
}

void WatchOnPlayerState::OnUpdate() {
    if (!Arrives(Point(post))) return;
    Perform("Angry_C");
    TurnTo(Point(post), 5);
    StareAtPlayer(true);
}

}  // namespace tiptoe
