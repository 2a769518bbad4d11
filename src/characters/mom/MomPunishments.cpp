/*
 * Runs three chores as punishments, from placing the player to the dismissal. ChoreState holds the
 * common course: a timed start ends in Supervise, the chore's OnUpdate watches the work, and
 * Complete leads to praise and Dismiss. Sweeping and mopping measure the work by counts on Mom,
 * which fall as pieces are removed; the toilet has a progress object and a timer, and may end in a
 * chase instead. isComplite marks the point after which a chore no longer judges the player.
 */
#include "characters/mom/MomPunishments.h"

#include "core/interactions/Interactable.h"
#include "core/player/FP_Control.h"
#include "core/player/Hud.h"
#include "engine/platform/Prefs.h"
#include "frontend/hud/UiManager.h"
#include "world/chores/Mess.h"
#include "world/chores/ToiletPunishProgress.h"

namespace tiptoe {
namespace {

constexpr int kMopDoneLine = 377;
constexpr float kBrushInFaceWithin = 0.4f, kNearlyClean = 0.9f;

template <class Mess>
void Scatter(const List<Ref<Object>>& pieces, int health) {
    for (const Ref<Object>& piece : pieces) {
        piece->SetActive(true);
        // A piece without the component is shown but gets no health.
        if (Mess* mess = piece->Get<Mess>()) mess->health = health;
    }
}

}  // namespace

void ChoreState::Begin() {
    Controls().enableController = false;
    Run(StartCoroutine());
    PunishmentState::Begin();
}

void ChoreState::End() {
    PunishmentState::End();
    Head().isLookAtEnable = true;
    self.StartEvents(chore.disableEvent);
}

Sequence ChoreState::StartCoroutine() {
    self.Spouse()->Enter(Role::Reset);
    self.anim->Play("Blend Tree");
    PlayerState::Instance()->PutOnMark(chore.mark);
    self.TeleportTo(Point(chore.post).Owner());
    // An early tool is there before the first wait; otherwise it comes 1.1 seconds later, just
    // before the black screen fades.
    if (chore.isToolEarly) self.StartEvents(chore.enableEvent);
    co_await Seconds(0.1f);

    Perform(chore.pose);
    StareAtPlayer(true);
    co_await Seconds(1);

    if (!chore.isToolEarly) self.StartEvents(chore.enableEvent);
    PlayerState::Instance()->BlackScreenFadeOut();
    self.Spouse()->isPlayerCatched = true;
    Controls().enableController = true;
    co_await Seconds(0.5f);

    self.Say(chore.startPhrase);
    co_await Seconds(1.5f);
    // Movement is allowed 3.1 seconds in (0.1 + 1 + 0.5 + 1.5), two seconds after the controller
    // was enabled.
    Controls().Move(true);
    co_await Supervise();
}

void ChoreState::Complete() {
    // Keeps OnUpdate from completing the chore again while the ending plays.
    isComplite = true;
    // A chore that was done before it began has cut its start short.
    Controls().enableController = true;
    Run(EndCoroutine());
}

Sequence ChoreState::EndCoroutine() {
    co_await Seconds(1.5f);
    // Praise speaks at once and returns how long to wait for it. For the broom, Dismiss thus comes
    // 7.5 seconds after completion.
    const float praise = Praise();
    co_await Seconds(praise);
    co_await Dismiss();
}

void CleaningState::Begin() {
    // The father's head is forced onto its target for the length of the chore; End takes this
    // back.
    self.Spouse()->headLookAt->isForceLookAtTarget = true;
    ChoreState::Begin();
}

void CleaningState::End() {
    ChoreState::End();
    self.Spouse()->headLookAt->isForceLookAtTarget = false;
}

void CleaningState::OnUpdate() {
    FacePlayer();
    // A pointer to a member, so the same code reads countGarbage for the broom and countDirt for
    // the mop.
    const int left = self.*quota.left;
    // Without the casts, 59 / 78 would be 0 and show a full bar. As it is, 59 left shows about
    // 0.24, and the broom is done at 44 left, about 0.44.
    if (IsSkippable()) ShowProgress(1 - static_cast<float>(left) / static_cast<float>(quota.total));
    if (!isComplite && left <= quota.doneAt) Complete();
    // The exchange lets the remark be made once, though the count stays below the limit.
    if (left <= quota.commentAt && !std::exchange(isSayPhraseBetween, true)) self.Say(quota.comment);
}

// Of 78 pieces, 19 swept bring the remark and 34 complete the chore.
MomPunishmentBroomState::MomPunishmentBroomState()
    : CleaningState(
          {"Punishment Broom",
           {"Punishment Broom outside Cleaning Completed", "Punishment Broom outside Cleaning Completed by Skipping"},
           PlayerState::kBroom,
           Mom::kBroom,
           "EnableBroom",
           "DisableBroom",
           "Angry_B",
           "Start punish broom"},
          {.left = &Mom::countGarbage,
           .total = Mom::kAllGarbage,
           .commentAt = 59,
           .doneAt = 44,
           .comment = "Interim punish broom"}) {}

void MomPunishmentBroomState::Begin() {
    CleaningState::Begin();
    // A chore that cannot be skipped uses the garbage as it lies and leaves the powers alone.
    if (!IsSkippable()) return;
    Scatter<Garbage>(UiManager::Instance->ParentGarbage, 1);
    Hud::EndPowers();
}

float MomPunishmentBroomState::Praise() {
    self.Say("End punish broom");
    return 6;
}

// Of 13 spots, 6 removed bring the remark and 11 complete the chore.
MomPunishmentMopState::MomPunishmentMopState()
    : CleaningState({"Punishment Mop",
                     {"Punishment Kitchen Completed", "Punishment Kitchen Completed By Skipping"},
                     PlayerState::kMop,
                     Mom::kMop,
                     "EnableMop",
                     "DisableMop",
                     "Angry_C",
                     "Start punish mop",
                     true},
                    {.left = &Mom::countDirt,
                     .total = Mom::kAllDirt,
                     .commentAt = 7,
                     .doneAt = 2,
                     .comment = "Interim punish mop"}) {}

void MomPunishmentMopState::Begin() {
    CleaningState::Begin();
    if (IsSkippable()) Scatter<Dirt>(UiManager::Instance->paretnDirt, 2);
}

void MomPunishmentMopState::End() {
    // The power buttons return only for a skippable chore and a difficulty other than 0.
    if (IsSkippable() && Prefs::GetInt("Difficulty") != 0) Hud::ShowPowerButtons(true);
    CleaningState::End();
}

float MomPunishmentMopState::Praise() {
    self.SayLine(kMopDoneLine);
    return 5;
}

MomPunishmentToiletState::MomPunishmentToiletState()
    : ChoreState({"Punishment Toilet",
                  {},
                  PlayerState::kToilet,
                  Mom::kToilet,
                  "EnableToiletBrush",
                  "DisableToiletBrush",
                  "Angry_C",
                  "Start punish toilet"}) {}

void MomPunishmentToiletState::Begin() {
    // Cleared before the chore begins, so that progress from an earlier punishment is not counted.
    ToiletPunishProgress::instance->progress = 0;
    ToiletPunishProgress::instance->SetEnabled(true);
    ChoreState::Begin();
    if (IsSkippable()) Hud::EndPowers();
}

void MomPunishmentToiletState::End() {
    ToiletPunishProgress::instance->SetEnabled(false);
    ChoreState::End();
}

Sequence MomPunishmentToiletState::Supervise() {
    Controls().Crouch(true);
    co_await Seconds(5);
    // The washer is looked at once, about 8.1 seconds into the chore: 3.1 for the start and 5
    // here.
    if (self.washer->IsOpened()) self.Say("Washer punish toilet");
}

float MomPunishmentToiletState::Praise() {
    self.Say("End punish toilet");
    return 6;
}

void MomPunishmentToiletState::OnUpdate() {
    const ToiletPunishProgress& toilet = *ToiletPunishProgress::instance;
    ShowProgress(toilet.progress);
    // Stops the timer too, so neither a nag nor a lost temper can follow completion or the recoil.
    if (isComplite) return;
    FacePlayer();
    isTimerWaiting -= Time::Delta();

    const auto lags = [&](float progress, float secondsLeft) {
        // True for two seconds only: lags(0.1f, 30) holds between 30 and 28 seconds left, with
        // progress under 0.1. Nag keeps its flag for 5 seconds, which outlasts the window, so one
        // window does not bring two nags.
        return toilet.progress < progress && isTimerWaiting < secondsLeft && isTimerWaiting > secondsLeft - 2;
    };
    if (!isSayWaitPhrase && (lags(0.1f, 30) || lags(0.4f, 20))) Run(Nag());

    // Comes before the test for a clean toilet, so a brush in her face spoils even a chore
    // finished in the same update.
    if (toilet.ershikInHand->IsActive() &&
        Distance(toilet.momFace->Position(), toilet.ershikInHand->Position()) < kBrushInFaceWithin) {
        Run(Recoil());
    } else if (self.isToiletClean) {
        Complete();
    } else if (toilet.progress < kNearlyClean && isTimerWaiting <= 0) {
        // From 0.9 upwards the end of the time is forgiven, and she waits for isToiletClean.
        LoseTemper();
    }
}

Sequence MomPunishmentToiletState::Nag() {
    isSayWaitPhrase = true;
    self.phraseGroup->PlayDifrentKeyPhraseName("Wait punish toilet");
    co_await Seconds(5);
    isSayWaitPhrase = false;
}

Sequence MomPunishmentToiletState::Recoil() {
    // The chore is not done here; the flag stops OnUpdate, which would otherwise start the recoil
    // anew while the brush stays near. After 4 seconds she loses her temper.
    isComplite = true;
    self.Say("Ershik punish toilet");
    Perform("Ugh");
    co_await Seconds(4);
    LoseTemper();
}

void MomPunishmentToiletState::LoseTemper() {
    self.Say("Angry punish toilet");
    self.SetSpeedAtOnce(1);
    StartChase();
}

}  // namespace tiptoe
