#pragma once

#include "engine/audio/AudioSource.h"

namespace tiptoe {

/// What the music follows of a parent. The music manager finds the components that implement it.
class MusicSubject {
public:
    struct Activity {
        bool isMom = false;
        bool isInterestedInPlayer = false, isNeedPlayerPunishe = false, isChasingPlayer = false;
        float distanceToPlayer = kInfinity;
        /// In a straight line to the current waypoint.
        float distanceToWaypoint = 0;
    };

    virtual Activity GetActivity() const = 0;

protected:
    ~MusicSubject() = default;
};

/// The house's score: eleven layers that are started, faded and bent as the game and the parents say.
class MusicManager : public Component {
public:
    static void Describe(Type<MusicManager>& type);

    void OnCreate() override;
    void OnUpdate() override;

    void StartMenuMusic();
    void MuteMenuMusic();
    /// Not at night.
    void VolumeForPreStoryMenuMusic();
    /// Winds the theme down like a stopped record.
    void SlowMenuMusic();
    void SlowedMenuMusic() { SlowMenuMusic(); }

    /// Not while a parent is interested in the player or has yet to punish him.
    void StartGameplayMusic();
    void MuteGameplayMusic();

    /// Not while the main chase layer plays.
    void StartChaseDistanceMusic();
    void StartChaseMusic();
    /// Not while either parent is chasing.
    void StopChaseMusic();

    /// A parent sets off toward a big noise, having set `isMomMoveToNoise` and `maxToNoise`.
    void StartTimerMusic();
    void StartTimer();
    void StopTimer();
    void StopTimerMusic();

    void StartCheckingMusic() { checkingMusic->Play(); }
    void StopCheckingMusic() { checkingMusic->Stop(); }
    void StartCheckingEndSuccessfulMusic();
    void StartCheckingEndFailedMusic();

    void StartNoticedMusic();
    void StopNoticedMusic() { noticedMusic->Stop(); }
    void StartNoticedEndMusic() { noticedEndMusic->Play(); }

    /// The ticking's pitch with the walker this far from the noise.
    float CalculatePitch(float distance) const;

    /// Whose walk the ticking follows, and how long that walk was at its start.
    bool isMomMoveToNoise = false;
    float maxToNoise = 0;

private:
    void StartMusicCoroutine(SequenceSlot& slot, Sequence fade) { slot.Restart(*this, std::move(fade)); }
    void FadeMenu(float pitch, float volume, float duration);
    void FadeGameplay(float volume);
    void FadeAndStopIfSilent(SequenceSlot& slot, const Ref<AudioSource>& layer, float volume, float duration);
    void FadeOutTicking();
    void FollowChase();
    void FollowWalkToNoise();

    Ref<AudioSource> menuMusic, gameplayMusic, chaseMainMusic, chaseDistanceMusic, timerMusic, timer;
    Ref<AudioSource> checkingMusic, checkingFailedMusic, checkingSuccessfulMusic, noticedMusic, noticedEndMusic;
    /// From 0, far from the noise, to 1, at it.
    Curve pitchTimerCurve;
    SequenceSlot menuMusicCoroutine, gameplayMusicCoroutine, chaseMainMusicCoroutine;
    SequenceSlot timerMusicCoroutine, timerCoroutine;

    Ref<Component> mom, dad;
    float distanceToPlayer = 0, distanceToNoise = 0;
    bool isTimerStopped = false;
};

}  // namespace tiptoe
