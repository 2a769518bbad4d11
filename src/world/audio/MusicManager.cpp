/*
 * Runs the score as separate sources that the public calls start, fade and stop, while OnUpdate
 * bends two of them by what the parents are doing. A layer that fades has a sequence slot of its
 * own, and its fades go through that slot, so a later request takes over from an earlier one. The
 * parents' state is read afresh through the two references that OnCreate fills. The chase distance
 * layer has no slot: FollowChase writes its volume and, once it has died away, asks for the
 * gameplay music again.
 */
#include "world/audio/MusicManager.h"

#include "core/settings/DifficultyLevel.h"
#include "engine/scene/Find.h"
#include "world/audio/SourceFade.h"

namespace tiptoe {
namespace {

constexpr float kCalmVolume = 0.1f, kChaseVolume = 0.15f, kFaintVolume = 0.03f;
constexpr float kQuickFade = 1, kFade = 2, kSlowFade = 5;
constexpr float kWoundDownPitch = 0.5f;

constexpr float kNearChase = 2, kFarChase = 10;
constexpr float kNearChaseVolume = 0.3f, kFarChaseVolume = 0.05f;
constexpr float kChaseDecayPerSecond = 0.1f;

/// Metres from the noise at which the ticking is fastest, and at which it is let go.
constexpr float kFastestTicking = 2, kTickingEnds = 2.5f;

/// An absent parent takes no interest in anything.
MusicSubject::Activity ActivityOf(const Ref<Component>& parent) {
    // The reference came from a MusicSubject in OnCreate, so the cast back across to that
    // interface holds. On a component without the interface it would throw.
    return parent ? dynamic_cast<const MusicSubject&>(*parent).GetActivity() : MusicSubject::Activity{};
}

}  // namespace

void MusicManager::Describe(Type<MusicManager>& type) {
    using T = MusicManager;
    type.Field("menuMusic", &T::menuMusic).Field("gameplayMusic", &T::gameplayMusic);
    type.Field("chaseMainMusic", &T::chaseMainMusic).Field("chaseDistanceMusic", &T::chaseDistanceMusic);
    type.Field("timerMusic", &T::timerMusic).Field("timer", &T::timer).Field("checkingMusic", &T::checkingMusic);
    type.Field("checkingFailedMusic", &T::checkingFailedMusic);
    type.Field("checkingSuccessfulMusic", &T::checkingSuccessfulMusic);
    type.Field("noticedMusic", &T::noticedMusic).Field("noticedEndMusic", &T::noticedEndMusic);
    // The distances and the stopped flag are working values: the updates write over them while
    // their layers play.
    type.Field("pitchTimerCurve", &T::pitchTimerCurve).Field("distanceToPlayer", &T::distanceToPlayer);
    type.Field("distanceToNoise", &T::distanceToNoise).Field("isTimerStopped", &T::isTimerStopped);

    type.Operation("StartMenuMusic", &T::StartMenuMusic).Operation("MuteMenuMusic", &T::MuteMenuMusic);
    type.Operation("VolumeForPreStoryMenuMusic", &T::VolumeForPreStoryMenuMusic);
    type.Operation("SlowMenuMusic", &T::SlowMenuMusic).Operation("SlowedMenuMusic", &T::SlowedMenuMusic);
    type.Operation("StartGameplayMusic", &T::StartGameplayMusic).Operation("MuteGameplayMusic", &T::MuteGameplayMusic);
    type.Operation("StartChaseMusic", &T::StartChaseMusic).Operation("StopChaseMusic", &T::StopChaseMusic);
    type.Operation("StopTimer", &T::StopTimer).Operation("StopTimerMusic", &T::StopTimerMusic);
}

void MusicManager::OnCreate() {
    // If several parents are of one kind, the last one found is kept. A kind that is not found
    // leaves its reference empty, which ActivityOf allows for.
    for (MusicSubject* parent : FindAll<MusicSubject>(true)) {
        (parent->GetActivity().isMom ? mom : dad) = dynamic_cast<Component*>(parent);
    }
}

void MusicManager::OnUpdate() {
    if (chaseDistanceMusic->IsPlaying()) FollowChase();
    if (timer->IsPlaying()) FollowWalkToNoise();
}

// The pitch of 1 undoes what SlowMenuMusic did, as that leaves the source at half pitch.
void MusicManager::StartMenuMusic() { FadeMenu(1, kCalmVolume, kFade); }

void MusicManager::MuteMenuMusic() { FadeMenu(1, 0, kFade); }

void MusicManager::VolumeForPreStoryMenuMusic() {
    if (!DifficultyLevel::Instance->CurrentIsNight()) FadeMenu(1, kFaintVolume, kQuickFade);
}

void MusicManager::SlowMenuMusic() { FadeMenu(kWoundDownPitch, 0, kSlowFade); }

void MusicManager::StartGameplayMusic() {
    // Asked once, at the call. A refused request is not remembered, so someone has to ask again
    // when the parents calm down, as FollowChase does.
    for (const MusicSubject::Activity& parent : {ActivityOf(mom), ActivityOf(dad)}) {
        if (parent.isInterestedInPlayer || parent.isNeedPlayerPunishe) return;
    }
    FadeGameplay(kCalmVolume);
}

// Fades to nothing without stopping the source, so StartGameplayMusic need only raise the volume
// again.
void MusicManager::MuteGameplayMusic() { FadeGameplay(0); }

void MusicManager::StartChaseDistanceMusic() {
    if (chaseMainMusic->IsPlaying()) return;
    // The volume is not set here; FollowChase takes it from the parents' distance on the next
    // update.
    chaseDistanceMusic->Play();
    MuteGameplayMusic();
    FadeOutTicking();
    StopCheckingMusic();
    StopNoticedMusic();
}

void MusicManager::StartChaseMusic() {
    // A second call during a chase must not start the clips over, but it still goes on to set the
    // volume below.
    if (!chaseMainMusic->IsPlaying()) {
        chaseMainMusic->Play();
        chaseDistanceMusic->Play();
    }
    // With no duration, Fade skips its loop and sets the volume in one step. Using the slot also
    // replaces a fade that StopChaseMusic began, which would otherwise carry on to silence and
    // stop the layer.
    FadeAndStopIfSilent(chaseMainMusicCoroutine, chaseMainMusic, kChaseVolume, 0);
    MuteGameplayMusic();
    checkingSuccessfulMusic->Stop();
}

void MusicManager::StopChaseMusic() {
    if (ActivityOf(mom).isChasingPlayer || ActivityOf(dad).isChasingPlayer) return;
    // Only the main layer fades here. The distance layer plays on until FollowChase finds that no
    // parent is interested and lets it decay.
    FadeAndStopIfSilent(chaseMainMusicCoroutine, chaseMainMusic, 0, kFade);
}

void MusicManager::StartTimerMusic() {
    timerMusic->Play();
    StartTimer();
    FadeAndStopIfSilent(timerMusicCoroutine, timerMusic, kCalmVolume, 0);
    MuteGameplayMusic();
    StopNoticedMusic();
}

void MusicManager::StartTimer() {
    // Lets FollowWalkToNoise end the ticking once more; left true, it would never let go of this
    // walk.
    isTimerStopped = false;
    timer->Play();
    FadeAndStopIfSilent(timerCoroutine, timer, kFaintVolume, kSlowFade);
}

void MusicManager::StopTimer() { FadeAndStopIfSilent(timerCoroutine, timer, 0, kFade); }

void MusicManager::StopTimerMusic() { FadeAndStopIfSilent(timerMusicCoroutine, timerMusic, 0, kFade); }

void MusicManager::StartCheckingEndSuccessfulMusic() {
    StopCheckingMusic();
    checkingSuccessfulMusic->Play();
}

void MusicManager::StartCheckingEndFailedMusic() {
    StopCheckingMusic();
    checkingFailedMusic->Play();
}

void MusicManager::StartNoticedMusic() {
    noticedMusic->Play();
    FadeOutTicking();
}

float MusicManager::CalculatePitch(float distance) const {
    // A walk that begins at the noise has no span to measure, and counts as over.
    const float farness = maxToNoise > kFastestTicking ? InverseLerp(kFastestTicking, maxToNoise, distance) : 0;
    return pitchTimerCurve.Evaluate(1 - farness);
}

void MusicManager::FadeMenu(float pitch, float volume, float duration) {
    StartMusicCoroutine(menuMusicCoroutine, Fade(menuMusic, {.volume = volume, .pitch = pitch, .duration = duration}));
}

void MusicManager::FadeGameplay(float volume) {
    StartMusicCoroutine(gameplayMusicCoroutine, Fade(gameplayMusic, {.volume = volume, .duration = kFade}));
}

void MusicManager::FadeAndStopIfSilent(SequenceSlot& slot, const Ref<AudioSource>& layer, float volume,
                                       float duration) {
    // One call serves both ways: a target such as kChaseVolume ends above the silent level and
    // plays on, while a target of 0 ends in a stop.
    StartMusicCoroutine(slot, Fade(layer, {.volume = volume, .duration = duration, .stopsWhenSilent = true}));
}

void MusicManager::FadeOutTicking() {
    StopTimer();
    StopTimerMusic();
}

void MusicManager::FollowChase() {
    const MusicSubject::Activity her = ActivityOf(mom), him = ActivityOf(dad);
    if (her.isInterestedInPlayer || him.isInterestedInPlayer) {
        const float nearest =
            std::min(her.distanceToPlayer, him.isInterestedInPlayer ? him.distanceToPlayer : kInfinity);
        distanceToPlayer = std::clamp(nearest, kNearChase, kFarChase);
        // The nearer the parent, the louder: at 6 metres, halfway between 2 and 10, the volume is
        // 0.175.
        chaseDistanceMusic->volume =
            Lerp(kNearChaseVolume, kFarChaseVolume, InverseLerp(kNearChase, kFarChase, nearest));
        return;
    }
    // From the loudest, 0.3, this takes about 2.9 seconds to pass below the silent level.
    chaseDistanceMusic->volume -= kChaseDecayPerSecond * Time::Delta();
    // Not the absolute value: a long frame can step right over the band around zero.
    if (chaseDistanceMusic->volume >= kSilentVolume) return;
    // OnUpdate calls this method only while the layer plays, so the stop also ends the decay and
    // the request below is made once.
    chaseDistanceMusic->Stop();
    StartGameplayMusic();
}

void MusicManager::FollowWalkToNoise() {
    // An absent walker reads as a distance of 0, which lets the ticking go at once.
    distanceToNoise = ActivityOf(isMomMoveToNoise ? mom : dad).distanceToWaypoint;
    timer->pitch = CalculatePitch(distanceToNoise);
    if (isTimerStopped || distanceToNoise >= kTickingEnds) return;
    // The source plays on through its fade, so this method keeps running. Without the flag the
    // fade would begin again each frame from the volume just reached.
    isTimerStopped = true;
    FadeOutTicking();
}

}  // namespace tiptoe
