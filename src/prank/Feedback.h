#pragma once

#include "core/services/SceneInstance.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

struct CameraNoise;
class ParticleSystem;
class VirtualCamera;

/// Slows the game for a dramatic moment and brings it back over two seconds of real time. The physics step shrinks
/// with the time scale, and is given back when the manager goes, whenever that is.
class SlowMotionManager : public Component {
public:
    static void Describe(Type<SlowMotionManager>& type);
    /// The scene's, found on first use; null without one.
    static SlowMotionManager* Instance();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { SlowMotionHandler(); }
    void OnDestroy() override;

    void DoSlowmotion();

    bool UseSlowMotion = true;
    float slowdownFactor = 0.05f;
    float slowdownLength = 2;

private:
    void SlowMotionHandler();
    void Restore();

    static inline SceneInstance<SlowMotionManager> _Instance;
    float FixedTime = Time::kPhysicsStep;
    bool slowmotion = false;
};

/// Shakes the scene's virtual cameras through their noise, and lets them settle back to an idle sway.
class LenswayCameraShaker : public Component {
public:
    static void Describe(Type<LenswayCameraShaker>& type);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { CameraReset(); }

    virtual void ShakeCamera(float duration);
    virtual void ShakeCamera(float duration, float amplitude, float frequency);
    virtual void CameraReset();

    const List<Ref<VirtualCamera>>& Cameras() const { return _virtualCamera; }

    float IdleAmplitude = 0.1f;
    float IdleFrequency = 1;
    float DefaultShakeAmplitude = 0.5f;
    float DefaultShakeFrequency = 10;

private:
    virtual Sequence ShakeCameraCo(float duration, float amplitude, float frequency);

    List<Ref<VirtualCamera>> _virtualCamera;
    std::vector<CameraNoise*> _perlin;
    bool Reset = false;
};

/// One named effect of an animation event: a sound, one of several sounds, particles and calls.
struct AnimationSoundClip {
    static void Describe(Type<AnimationSoundClip>& type);

    void ParticlePlay() const;

    std::string SoundName;
    Asset<AudioClip> Sound;
    AudioClipList Sounds;
    Ref<ParticleSystem> ParticleToPlay;
    Ref<Object> ParticlePosition;
    bool Indipendant = true;
    EventList AnyEvent;
};

/// Answers the named animation events of a model: sounds, particles, shakes and slow motion.
class AnimationEventSound : public Component {
public:
    static void Describe(Type<AnimationEventSound>& type);

    void OnStart() override;

    void PlaySound(std::string str);
    void HitSoundEffect();
    void CameraShake();
    void DefaultCameraShake(float duration);
    void SlowMotion();

    AudioClipList HitSounds;
    List<AnimationSoundClip> Sounds;

private:
    Ref<AudioSource> audio;
    Ref<LenswayCameraShaker> shaker;
};

/// Passes the animation events of another rig on to the first AnimationEventSound at or below it.
class AnimationEventSoundMultiple : public Component {
public:
    static void Describe(Type<AnimationEventSoundMultiple>& type);

    void OnStart() override { Recivier = Owner().GetInChildren<AnimationEventSound>(true); }
    void PlaySound(std::string str);

private:
    Ref<AnimationEventSound> Recivier;
};

/// Writes one animator bool on entering its states, while in them, and on leaving them.
class m_AnimatorSetBool : public StateBehaviour {
public:
    static void Describe(Type<m_AnimatorSetBool>& type);

    void OnStateEnter(Animator& animator) override;
    void OnStateUpdate(Animator& animator) override;
    void OnStateExit(Animator& animator) override;

    std::string BoolString = "StickToGround";
    bool BoolEnterValue = false, BoolUpdate = false, BoolExitValue = false;
};

}  // namespace tiptoe
