/*
 * Turns presses into hits on the parent's body and keeps the state that decides when the parent is
 * stunned. TapManager picks touch or mouse input by platform, and TapUser gives components cached
 * access to it. Each frame Teacher copies its busy flags from the animator and then handles taps:
 * a ray finds a BodyHit, whose Reaction plays the clip and updates the shared CurrentStuntHit, and
 * HitReaction then tests that count. Thrown props call the same two methods in the same order.
 */
#include "prank/Teacher.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Find.h"
#include "engine/ui/Ui.h"
#include "prank/Feedback.h"
#include "prank/PrankManager.h"

namespace tiptoe {

void TapManager::Describe(Type<TapManager>& type) {
    type.Field("CurrentDevices", &TapManager::CurrentDevices);
    type.Operation("Init", &TapManager::Init);
}

void TapManager::OnCreate() {
    // The first manager created keeps the place; a later one does not replace it.
    if (!_Instance) _Instance = this;
}

void TapManager::CheckDevice() {
    // The qualifier is needed because the nested enum Device hides the engine's type of that name.
    // A platform not listed leaves CurrentDevices as it was.
    switch (tiptoe::Device::Current().platform) {
        case Platform::Desktop: CurrentDevices = Device::DeskTop; break;
        case Platform::Android:
        case Platform::IOS: CurrentDevices = Device::Mobile; break;
    }
}

// The handler may run several times in one frame on mobile, once for each new finger, but at most
// once on desktop.
void TapManager::Tap(const std::function<void(Vec3)>& handler) const {
    CurrentDevices == Device::Mobile ? MobileTap(handler) : DesktopTap(handler);
}

// Each finger that touched down in this frame, in order, unless it is on the interface.
void TapManager::MobileTap(const std::function<void(Vec3)>& handler) {
    for (const Pointer& pointer : Input::Pointers()) {
        if (!pointer.IsFinger() || !pointer.wentDown || Ui::IsOverWidget(pointer.position)) continue;
        handler(Vec3(pointer.position, 0));
    }
}

void TapManager::DesktopTap(const std::function<void(Vec3)>& handler) {
    const Pointer* mouse = Input::FindPointer(kLeftMouse);
    if (mouse && mouse->wentDown && !Ui::IsOverWidget(mouse->position)) handler(Vec3(mouse->position, 0));
}

TapManager* TapUser::Taps(const Component& user) {
    if (!tapManager) tapManager = TapManager::Instance();
    // The exchange is reached only when no manager was found; it returns the old flag and sets it,
    // so the mistake is reported once while the lookup is tried again on each call.
    if (!tapManager && !std::exchange(reported, true)) user.Mistake("the prank scene needs a TapManager");
    return tapManager.Get();
}

void Teacher::Describe(Type<Teacher>& type) {
    type.Field("camera", &Teacher::camera)
        .Field("SkeletonCamera", &Teacher::SkeletonCamera)
        .Field("HitParticle", &Teacher::HitParticle)
        .Field("StunParticle", &Teacher::StunParticle)
        .Field("StuntHitCount", &Teacher::StuntHitCount)
        .Field("CurrentStuntHit", &Teacher::CurrentStuntHit)
        .Field("Stun", &Teacher::Stun)
        .Field("Action", &Teacher::Action)
        .Field("TeacherLayer", &Teacher::TeacherLayer);
    type.Operation("ShockEffect", &Teacher::ShockEffect);
}

Animator& Teacher::GetAnimator() const { return *m_Animator; }

void Teacher::OnCreate() {
    // Time scale is global, so a slowdown still in force would otherwise carry over into this
    // scene.
    Time::SetScale(1);
    m_Animator = Owner().Get<Animator>();
    sound = Owner().Get<AnimationEventSound>();
    prankManager = PrankManager::Instance();
    CurrentStuntHit = 0;
    // Read before any shock changes it, as OnUpdate restores this value.
    if (SkeletonCamera) skeletonDepth = SkeletonCamera->depth;
}

void Teacher::OnUpdate() {
    // The animator owns both flags and they are refreshed before taps are handled, so Busy answers
    // for the current frame.
    Stun = m_Animator->GetBool("Stun");
    Action = m_Animator->GetBool("ActionPerform");
    if (StunParticle) StunParticle->Owner().SetActive(Stun);
    // The shock's last flash may fall after its end; the bones never outlast it.
    if (!Action && SkeletonCamera && SkeletonCamera->depth != skeletonDepth) ShockEffect(skeletonDepth);
    if (TapManager* taps = Taps(*this)) taps->Tap([this](Vec3 position) { Tap(position); });
}

void Teacher::OnCheckContent() {
    const Animator* animator = Owner().Get<Animator>();
    // Returns at once because the parameter checks below need the animator.
    if (!animator) return Mistake("a Teacher needs an Animator on its object");
    for (const char* flag : {"Stun", "ActionPerform"}) {
        if (!animator->HasParameter(flag)) Mistake(std::string("the parent's animator lacks the bool ") + flag);
    }
    if (!camera) Mistake("a Teacher needs the camera that taps are cast from");
    if (camera && SkeletonCamera && SkeletonCamera->depth > camera->depth)
        Mistake("the skeleton camera must lie under the scene camera until a shock raises it");
}

void Teacher::Tap(Vec3 screenPosition) {
    if (Busy() || (prankManager && prankManager->HasInteractable)) return;
    const Ray ray = camera->ScreenPointToRay(Vec2(screenPosition));
    const auto hit = Physics::Raycast(ray.origin, ray.direction, kInfinity, TeacherLayer);
    if (!hit) return;
    BodyHit* part = hit->object->Get<BodyHit>();
    if (!part) return;
    // Reaction comes first: it raises the count that HitReaction tests, and a stun then fades in
    // over the part's own clip.
    part->Reaction();
    HitReaction(hit->point);
    if (prankManager) prankManager->HideTutorial();
}

void Teacher::HitReaction(Vec3 point) {
    if (HitParticle) {
        HitParticle->Owner().SetPosition(point);
        HitParticle->Play();
    }
    if (sound) sound->HitSoundEffect();
    // With StuntHitCount at 5, the fifth stunning hit in a row finds 5 >= 5, starts the stun and
    // sets the count back to 0.
    if (CurrentStuntHit >= StuntHitCount) {
        m_Animator->CrossFadeNormalized("Stun", 0.1f);
        CurrentStuntHit = 0;
    }
}

// If the scene camera had depth 0, a value of 1 would draw the bones over the body and -1 would
// put them back under it.
void Teacher::ShockEffect(float value) {
    if (SkeletonCamera) SkeletonCamera->depth = value;
}

void BodyHit::Describe(Type<BodyHit>& type) {
    type.Field("AnimationName", &BodyHit::AnimationName).Field("CanStun", &BodyHit::CanStun);
    type.Operation("Reaction", &BodyHit::Reaction);
}

void BodyHit::OnStart() {
    // The model's root is the nearest object above that carries the parent.
    for (Object* above = &Owner(); above && !teacher; above = above->Parent()) teacher = above->Get<Teacher>();
    if (teacher) m_Animator = teacher->Owner().Get<Animator>();
    shaker = Find<LenswayCameraShaker>();
}

void BodyHit::Reaction() {
    m_Animator->CrossFade(AnimationName, 0.1f);
    if (shaker) shaker->ShakeCamera(0.2f);
    // A hit during the pause starts it over, so quick hits share one slowdown that ends 0.1 s
    // after the last.
    hitPause.Restart(*this, HitPause());
    // A part that cannot stun breaks the row: after four stunning hits, one such hit sets the
    // count to 0 and five more are needed.
    teacher->CurrentStuntHit = CanStun ? teacher->CurrentStuntHit + 1 : 0;
}

Sequence BodyHit::HitPause() {
    m_Animator->speed = 0.75f;
    co_await Seconds(0.1f);
    m_Animator->speed = 1;
}

}  // namespace tiptoe
