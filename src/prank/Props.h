#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Layers.h"
#include "prank/Teacher.h"

namespace tiptoe {

class Animator;
class Collider;
class ParticleSystem;
class Rigidbody;

/// A prop that a prank brings in: it waits for a tap on itself, then plays its trick on the parent. While it is out
/// the prank bar is hidden and the parent's body ignores taps.
class InteractableObject : public Component, protected TapUser {
public:
    static void Describe(Type<InteractableObject>& type);

    void OnStart() override { StartUp(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    virtual void Reaction();
    void Tap(Vec3 screenPosition);
    /// Slows the moment down; an animation event of the prop.
    void TakePause();

    float DestroyTime = 2;
    LayerMask InteractableLayer = LayerMask::All();
    bool Used = false;
    Vec3 TutorialOffset{0};

protected:
    virtual void StartUp();
    Sequence RemoveLater(Ref<Object> doomed);

    Ref<Teacher> teacher;
    Ref<Animator> m_Animator;
    Ref<Collider> collider;
    Ref<Camera> camera;
    Ref<Object> Tutorial;
    Ref<PrankManager> prank;
};

/// A prop that plays its own animation when tapped, and makes the parent react at an event of it: a shock, say.
class InteractableAnimation : public InteractableObject {
public:
    static void Describe(Type<InteractableAnimation>& type);

    void Reaction() override;
    void CharacterReactionEvent();

    std::string ObjectReaction = "Shoot";
    std::string CharacterReaction = "Shock";
};

/// A prop that flies at a bone of the parent when tapped, hits the first body part in its way and may stick to it.
class InteractableThrow : public InteractableObject {
public:
    enum class ColliderState { Closed, Open, Colliding };
    static void Describe(Type<InteractableThrow>& type);

    void OnPhysicsStep() override { HitBoxUpdate(); }
    void OnCheckContent() override;

    void Reaction() override;
    void startCheckingCollision() { _state = ColliderState::Open; }
    void stopCheckingCollision() { _state = ColliderState::Closed; }
    void UnParent(Object* t);
    void Destroy(Object* obj);

    std::string BoneTarget = "Head";
    Vec3 Offset{0};
    float Power = 10;
    LayerMask HitMask = LayerMask::All();
    float Sphereradius = 0.5f;
    bool HitAttached = false;
    Vec3 AttachedLocalRotation{0};
    ColliderState _state = ColliderState::Closed;
    EventList OnHit;

private:
    void StartUp() override;
    void HitBoxUpdate();

    Ref<Rigidbody> m_Rigidbody;
    std::vector<Collider*> near;
};

/// A block of ice that cracks under taps and breaks at the fifth.
class IceBlock : public Component, TapUser {
public:
    static void Describe(Type<IceBlock>& type);

    void OnStart() override;
    void OnUpdate() override;

    void Tap(Vec3 screenPosition);

    Ref<Camera> camera;
    Ref<ParticleSystem> HitParticle;
    Ref<Object> Crack;
    int StuntHitCount = 5;
    int CurrentStuntHit = 0;
    LayerMask IceLayerMask = LayerMask::All();
    EventList OnIceBroke;

private:
    Ref<Animator> m_Animator;
    Ref<AnimationEventSound> sound;
    List<Ref<Object>> cracks;
};

/// Plays a sound where its particles hit something, at most once in `Delay` seconds.
class IceHitSound : public Component, public ParticleListener {
public:
    static void Describe(Type<IceHitSound>& type);

    void OnStart() override;
    void OnParticleCollision(Object& other, Vec3 point) override;

    Asset<AudioClip> clip;
    float Delay = 0.5f;

private:
    Sequence SoundDelay();

    Ref<ParticleSystem> part;
    Ref<AudioSource> audio;
    bool wait = false;
};

/// Eases its object along points and orientations, one percent of the way each frame.
class Move : public Component {
public:
    static void Describe(Type<Move>& type);

    void OnStart() override;
    void OnUpdate() override;

    List<Vec3> points, orients;
    float accuracy = 0.01f;

private:
    Vec3 currentPosiition{0}, targetPos{0}, targetOr{0};
    int indexp = 0, indexo = 0;
};

}  // namespace tiptoe
