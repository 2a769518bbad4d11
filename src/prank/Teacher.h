#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace tiptoe {

class Animator;
class AnimationEventSound;
class Camera;
class LenswayCameraShaker;
class ParticleSystem;
class PrankManager;

/// Turns a fresh click or touch that is not over the interface into a screen position for the prank scene.
class TapManager : public Component {
public:
    enum class Device { DeskTop, Mobile };
    static void Describe(Type<TapManager>& type);
    /// The one registered by its creation; null when the scene has none.
    static TapManager* Instance() { return _Instance.Get(); }

    void OnCreate() override;
    void OnStart() override { CheckDevice(); }

    void Init() { CheckDevice(); }
    void CheckDevice();
    /// Calls `handler` with each tap of this frame, as (x, y, 0) in pixels.
    void Tap(const std::function<void(Vec3)>& handler) const;

    Device CurrentDevices = Device::DeskTop;

private:
    static void MobileTap(const std::function<void(Vec3)>& handler);
    static void DesktopTap(const std::function<void(Vec3)>& handler);

    static inline Ref<TapManager> _Instance;
};

/// Finds the scene's tap manager when first needed. With none, taps are ignored and the content hears of it once.
class TapUser {
protected:
    TapManager* Taps(const Component& user);

private:
    Ref<TapManager> tapManager;
    bool reported = false;
};

/// The parent of the prank scene: taps on the body play hit reactions, and five in a row on stunning parts stun.
class Teacher : public Component, TapUser {
public:
    static void Describe(Type<Teacher>& type);

    void OnCreate() override;
    void OnUpdate() override;
    void OnCheckContent() override;

    bool Busy() const { return Stun || Action; }
    void Tap(Vec3 screenPosition);
    /// Particles, a sound and the stun test at a point of the body.
    void HitReaction(Vec3 point);
    /// Shows or hides the skeleton view by the drawing depth of its camera: above the scene camera's, its bones are
    /// drawn over the body. Once the parent is free again it goes back under.
    void ShockEffect(float value);

    Animator& GetAnimator() const;

    Ref<Camera> camera, SkeletonCamera;
    Ref<ParticleSystem> HitParticle, StunParticle;
    int StuntHitCount = 5;
    int CurrentStuntHit = 0;
    bool Stun = false, Action = false;
    LayerMask TeacherLayer = LayerMask::All();

private:
    Ref<Animator> m_Animator;
    Ref<AnimationEventSound> sound;
    Ref<PrankManager> prankManager;
    /// The skeleton camera's depth as the scene has it, under the scene camera's.
    float skeletonDepth = 0;
};

/// A body part of the parent, on its collider.
class BodyHit : public Component {
public:
    static void Describe(Type<BodyHit>& type);

    void OnStart() override;

    void Reaction();

    std::string AnimationName = "HeadHit";
    bool CanStun = false;

private:
    Sequence HitPause();

    Ref<Animator> m_Animator;
    Ref<Teacher> teacher;
    Ref<LenswayCameraShaker> shaker;
    SequenceSlot hitPause;
};

}  // namespace tiptoe
