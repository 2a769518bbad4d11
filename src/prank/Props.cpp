/*
 * Runs the props that a prank puts in front of the parent, along with an ice block, a particle hit
 * sound and a path follower. A prop takes taps each frame through the tap manager, casts a ray
 * from the parent's camera and, if it lands on the prop, calls the virtual Reaction; derived props
 * add their trick after the base has marked the prop used and scheduled its removal. From being
 * enabled to being disabled, a prop keeps the manager's HasInteractable flag set, which
 * Teacher::Tap reads to leave the body alone. A thrown prop then carries on in the physics step
 * until its hit box closes.
 */
#include "prank/Props.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/scene/Prefabs.h"
#include "prank/Feedback.h"
#include "prank/PrankManager.h"

namespace tiptoe {

void InteractableObject::Describe(Type<InteractableObject>& type) {
    type.Field("DestroyTime", &InteractableObject::DestroyTime)
        .Field("InteractableLayer", &InteractableObject::InteractableLayer)
        .Field("Used", &InteractableObject::Used)
        .Field("TutorialOffset", &InteractableObject::TutorialOffset);
    type.Operation("TakePause", &InteractableObject::TakePause);
}

void InteractableObject::StartUp() {
    prank = PrankManager::Instance();
    teacher = Find<Teacher>();
    // The camera comes from the parent, so without one it stays null and Tap turns down each tap.
    if (teacher) camera = teacher->camera;
    collider = Owner().Get<Collider>();
    m_Animator = Owner().Get<Animator>();
}

void InteractableObject::OnEnable() {
    // Asks for the manager directly because the member prank is filled only in StartUp.
    PrankManager* manager = PrankManager::Instance();
    if (!manager) return;
    manager->HasInteractable = true;
    Tutorial = manager->Tutorial;
    if (!Tutorial) return;
    // The key holds the object's name, so props of one name share one mark: a prop called "Lamp"
    // stores 1 under "LampTutorialIsDone", and the next "Lamp" hides the pointer.
    const std::string key = Owner().Name() + "TutorialIsDone";
    if (Prefs::GetInt(key) == 1) {
        Tutorial->SetActive(false);
    } else {
        Tutorial->SetActive(true);
        manager->TutorialisDone = true;
        // Stored as soon as the pointer is shown, not when the prop is tapped.
        Prefs::SetInt(key, 1);
    }
}

void InteractableObject::OnDisable() {
    if (PrankManager* manager = PrankManager::Instance()) manager->HasInteractable = false;
}

void InteractableObject::OnUpdate() {
    if (TapManager* taps = Taps(*this)) taps->Tap([this](Vec3 position) { Tap(position); });
    if (prank && Tutorial && Tutorial->IsActiveSelf()) prank->SetTutorial(Owner().Position() + TutorialOffset);
}

void InteractableObject::Tap(Vec3 screenPosition) {
    if (Used || !camera || (teacher && teacher->Busy())) return;
    const Ray ray = camera->ScreenPointToRay(Vec2(screenPosition));
    // Only a tap on the prop itself sets it off, not one on whatever else lies on its layers.
    const auto hit = Physics::Raycast(ray.origin, ray.direction, kInfinity, InteractableLayer);
    if (hit && hit->object->IsInside(Owner())) Reaction();
}

void InteractableObject::Reaction() {
    // Set before anything else, so that a second finger in the same frame is already turned away
    // by Tap.
    Used = true;
    StartSequence(RemoveLater(Ref<Object>(&Owner())));
    if (Tutorial && Tutorial->IsActiveSelf()) Tutorial->SetActive(false);
}

// Holds a Ref across the wait and tests it afterwards, because the object may have been destroyed
// by other means in the meantime.
Sequence InteractableObject::RemoveLater(Ref<Object> doomed) {
    co_await Seconds(DestroyTime);
    if (doomed) doomed->Destroy();
}

void InteractableObject::TakePause() {
    if (SlowMotionManager* manager = SlowMotionManager::Instance()) manager->DoSlowmotion();
}

void InteractableAnimation::Describe(Type<InteractableAnimation>& type) {
    type.Base<InteractableObject>()
        .Field("ObjectReaction", &InteractableAnimation::ObjectReaction)
        .Field("CharacterReaction", &InteractableAnimation::CharacterReaction);
    type.Operation("CharacterReactionEvent", &InteractableAnimation::CharacterReactionEvent);
}

// Only brings the parent to idle and starts the prop's clip. The parent's own reaction waits for
// CharacterReactionEvent, which has to come within DestroyTime, since the prop is removed then.
void InteractableAnimation::Reaction() {
    InteractableObject::Reaction();
    if (teacher) teacher->GetAnimator().CrossFadeNormalized("Idle", 0.05f);
    if (m_Animator) m_Animator->CrossFade(ObjectReaction, 0.1f);
}

void InteractableAnimation::CharacterReactionEvent() {
    if (teacher) teacher->GetAnimator().CrossFadeNormalized(CharacterReaction, 0.11f);
}

void InteractableThrow::Describe(Type<InteractableThrow>& type) {
    type.Base<InteractableObject>()
        .Field("BoneTarget", &InteractableThrow::BoneTarget)
        .Field("Offset", &InteractableThrow::Offset)
        .Field("Power", &InteractableThrow::Power)
        .Field("HitMask", &InteractableThrow::HitMask)
        .Field("Sphereradius", &InteractableThrow::Sphereradius)
        .Field("HitAttached", &InteractableThrow::HitAttached)
        .Field("AttachedLocalRotation", &InteractableThrow::AttachedLocalRotation)
        .Field("_state", &InteractableThrow::_state)
        .Field("OnHit", &InteractableThrow::OnHit);
    type.Operation("startCheckingCollision", &InteractableThrow::startCheckingCollision)
        .Operation("stopCheckingCollision", &InteractableThrow::stopCheckingCollision)
        .Operation("UnParent", &InteractableThrow::UnParent)
        .Operation("Destroy", &InteractableThrow::Destroy);
}

void InteractableThrow::StartUp() {
    InteractableObject::StartUp();
    m_Rigidbody = Owner().Get<Rigidbody>();
    // Kinematic until thrown, so that forces and gravity do not move the waiting prop.
    if (m_Rigidbody) m_Rigidbody->SetKinematic(true);
}

void InteractableThrow::OnCheckContent() {
    if (!Owner().Get<Rigidbody>()) Mistake("a thrown prop needs a Rigidbody");
}

void InteractableThrow::Reaction() {
    InteractableObject::Reaction();
    if (!teacher) return;
    Animator& parent = teacher->GetAnimator();
    parent.CrossFade("Idle", 0.1f);
    const Object* bone = parent.FindBone(BoneTarget);
    // Aims at the bone, or at the parent's own position when the skeleton has no bone of that
    // name. Offset is added in world axes.
    const Vec3 direction = (bone ? bone->Position() : teacher->Owner().Position()) + Offset - Owner().Position();
    Log::Info("{} flies by ({:.2f}, {:.2f}, {:.2f})", Owner().Name(), direction.x, direction.y, direction.z);
    // A running animator could go on writing the prop's pose and fight the flight.
    if (m_Animator) m_Animator->SetEnabled(false);
    m_Rigidbody->SetKinematic(false);
    // The direction is not normalized, so speed grows with distance: 2 units away at Power 10
    // gives 20 units a second. Gravity and drag aside, the flight takes 1 / Power seconds, here
    // 0.1, from any distance.
    m_Rigidbody->SetVelocity(direction * Power);
    _state = ColliderState::Open;
}

void InteractableThrow::HitBoxUpdate() {
    if (_state == ColliderState::Closed || !m_Rigidbody) return;
    // Turns the prop to face along its flight. A body almost at rest has no usable direction, so
    // it keeps its rotation. The blend is capped at 1 to stop a long step from overshooting; a
    // step of 0.02 s turns it a fifth of the way.
    if (const Vec3 velocity = m_Rigidbody->Velocity(); glm::length(velocity) > 0.001f) {
        const Quat along = LookRotation(velocity, kUp);
        Owner().SetRotation(glm::slerp(Owner().Rotation(), along, std::min(Time::Delta() * 10, 1.f)));
    }
    Physics::OverlapSphere(near, Owner().Position(), Sphereradius, HitMask);
    if (near.empty()) {
        _state = ColliderState::Open;
        return;
    }
    for (Collider* found : near) {
        BodyHit* part = found->Owner().Get<BodyHit>();
        if (!part) break;
        // Must come before HitReaction: this call updates the stun count that HitReaction then
        // tests.
        part->Reaction();
        if (teacher) teacher->HitReaction(found->ClosestPoint(Owner().Position()));
        _state = ColliderState::Colliding;
        Log::Info("Hit {}", Owner().Root().Name());
        _state = ColliderState::Closed;
        if (HitAttached) {
            // Parent first, since the local rotation below is relative to the part that was hit.
            // Going kinematic stops physics from pulling the prop off it.
            Owner().SetParent(&found->Owner());
            m_Rigidbody->SetKinematic(true);
            Owner().SetLocalEuler(AttachedLocalRotation);
        }
        OnHit.Invoke();
        // One throw lands once, however many parts overlap where it lands.
        break;
    }
}

void InteractableThrow::UnParent(Object* t) {
    if (t) t->SetParent(nullptr);
}

// Waits DestroyTime like the prop's own removal, and runs on this component whichever object is
// passed.
void InteractableThrow::Destroy(Object* obj) {
    if (obj) StartSequence(RemoveLater(Ref<Object>(obj)));
}

void IceBlock::Describe(Type<IceBlock>& type) {
    type.Field("camera", &IceBlock::camera)
        .Field("HitParticle", &IceBlock::HitParticle)
        .Field("Crack", &IceBlock::Crack)
        .Field("StuntHitCount", &IceBlock::StuntHitCount)
        .Field("CurrentStuntHit", &IceBlock::CurrentStuntHit)
        .Field("IceLayerMask", &IceBlock::IceLayerMask)
        .Field("OnIceBroke", &IceBlock::OnIceBroke);
    // Gives the number of cracks, computed from the list at each read.
    type.Property("cracks", [](const IceBlock& self) { return static_cast<int>(self.cracks.size()); });
}

void IceBlock::OnStart() {
    m_Animator = Owner().Get<Animator>();
    sound = Owner().Get<AnimationEventSound>();
    CurrentStuntHit = 0;
}

void IceBlock::OnUpdate() {
    if (TapManager* taps = Taps(*this)) taps->Tap([this](Vec3 position) { Tap(position); });
}

void IceBlock::Tap(Vec3 screenPosition) {
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(Vec2(screenPosition));
    const auto hit = Physics::Raycast(ray.origin, ray.direction, kInfinity, IceLayerMask);
    if (!hit) return;
    if (m_Animator) m_Animator->Play("Hit");
    if (HitParticle) {
        HitParticle->Owner().SetPosition(hit->point);
        HitParticle->Play();
    }
    if (sound) sound->HitSoundEffect();
    if (Crack) {
        Object& crack = Instantiate(*Crack, hit->point, LookRotation(hit->normal, kUp));
        // The template may be kept inactive in the scene, and a copy would start out the same way.
        crack.SetActive(true);
        cracks.push_back(&crack);
    }
    // With StuntHitCount at 5, taps one to four raise the count to 4 and return here; the fifth
    // makes it 5 and goes on to break the ice.
    if (++CurrentStuntHit < StuntHitCount) return;
    // The count and the cracks are cleared before the event, so its listeners find the block ready
    // for a new round. The block does not remove itself; what breaking means is up to them.
    CurrentStuntHit = 0;
    for (const Ref<Object>& crack : cracks) {
        if (crack) crack->Destroy();
    }
    cracks.clear();
    OnIceBroke.Invoke();
}

void IceHitSound::Describe(Type<IceHitSound>& type) {
    type.Field("clip", &IceHitSound::clip).Field("Delay", &IceHitSound::Delay);
}

void IceHitSound::OnStart() {
    part = Owner().Get<ParticleSystem>();
    audio = &Owner().Add<AudioSource>([this](AudioSource& source) { source.clip = clip; });
}

void IceHitSound::OnParticleCollision(Object&, Vec3) {
    if (wait || !audio) return;
    audio->PlayOneShot(clip);
    StartSequence(SoundDelay());
}

// Keeps the gate shut for Delay seconds. At 0.5, a hit at 0 s sounds, one at 0.3 s is dropped and
// one at 0.6 s sounds again.
Sequence IceHitSound::SoundDelay() {
    wait = true;
    co_await Seconds(Delay);
    wait = false;
}

void Move::Describe(Type<Move>& type) {
    type.Field("points", &Move::points).Field("orients", &Move::orients).Field("accuracy", &Move::accuracy);
}

void Move::OnStart() {
    if (!points.empty()) targetPos = points[0];
    if (!orients.empty()) targetOr = orients[0];
    indexp = indexo = 0;
}

// After the last point it goes back to the first and rests there.
void Move::OnUpdate() {
    if (points.empty()) return;
    currentPosiition = Owner().Position();
    const Vec3 away = currentPosiition - targetPos;
    // Compares a squared distance, so an accuracy of 0.01 means within 0.1 units. Some tolerance
    // is needed because easing by a fraction never quite reaches the target; from 1 unit away it
    // takes about 230 frames to get this close.
    if (glm::dot(away, away) < accuracy) {
        if (indexp < points.Count() - 1) {
            ++indexp;
            targetPos = points[indexp];
            // Orientations wrap on their own count, so the lists may differ in length: with three
            // points and two orientations, the points use 0, 1, 0. The max avoids a division by
            // zero when there are none.
            indexo = (indexo + 1) % std::max(orients.Count(), 1);
        } else {
            targetPos = points[0];
            indexo = 0;
        }
        if (!orients.empty() && indexo < orients.Count()) targetOr = orients[indexo];
    }
    Owner().SetPosition(Lerp(currentPosiition, targetPos, 0.01f));
    // A linear blend of two quaternions is shorter than unit length, so it has to be normalized to
    // remain a rotation.
    Owner().SetRotation(glm::normalize(glm::lerp(Owner().Rotation(), Euler(targetOr), 0.01f)));
}

}  // namespace tiptoe
