#include "core/interactions/AnimationInteraction.h"

#include "core/saving/SaveSystem.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Find.h"

namespace tiptoe {

namespace {

/// A thing may come this far into the gap that a character keeps from everything, less than he would glide out of:
/// it touches him without shoving him.
constexpr float kTouching = 0.001f;
/// Halvings of a frame's step in search of where the thing meets a body.
constexpr int kHalvings = 6;

}  // namespace

void AnimationInteraction::Describe(Type<AnimationInteraction>& type) {
    using T = AnimationInteraction;
    type.Base<SaveableStagelet>();
    type.Field("_animationOpen", &T::_animationOpen).Field("_animationClose", &T::_animationClose);
    type.Field("_animationLocked", &T::_animationLocked).Field("_animationUnlock", &T::_animationUnlock);
    type.Field("_targetAnimation", &T::_targetAnimation).Field("stopsAtBodies", &T::stopsAtBodies);
}

void AnimationInteraction::OnCreate() {
    _targetInteraction = Owner().Require<InteractableBase>();
    _animationComponent = _targetAnimation ? *_targetAnimation : Owner().Require<ClipPlayer>();
    HandleDataLoaded();
}

void AnimationInteraction::OnEnable() {
    _targetInteraction->OnInteract.Add(this, &AnimationInteraction::OnInteract);
    _targetInteraction->OnOpen.Add(this, &AnimationInteraction::OnOpen);
    _targetInteraction->OnClose.Add(this, &AnimationInteraction::OnClose);
    _targetInteraction->OnUnlock.Add(this, &AnimationInteraction::OnUnlock);
}

void AnimationInteraction::OnDisable() {
    if (_targetInteraction) _targetInteraction->Unsubscribe(*this);
}

void AnimationInteraction::SubscribeForSaving(ISaveSystem& saveSystem) {
    saveSystem.OnDataLoaded.Add(this, &AnimationInteraction::HandleDataLoaded);
}

void AnimationInteraction::HandleDataLoaded() {
    // An object that has never been active takes its pose when it is created.
    const ClipState* clip = _animationComponent ? _animationComponent->Default() : nullptr;
    if (clip) _animationComponent->Sample(*clip, _targetInteraction->IsOpened() ? clip->Length() : 0);
}

void AnimationInteraction::OnInteract() {
    if (_targetInteraction->IsLocked() && !_animationLocked.empty()) StartSequence(PlayClip(_animationLocked));
}

void AnimationInteraction::OnOpen() { StartSequence(PlayClip(_animationOpen, false, &OnOpenBegin, &OnOpenEnd)); }

void AnimationInteraction::OnClose() {
    const bool reverse = _animationClose.empty();
    StartSequence(PlayClip(reverse ? _animationOpen : _animationClose, reverse, &OnCloseBegin, &OnCloseEnd));
}

void AnimationInteraction::OnUnlock() {
    if (!_animationUnlock.empty()) StartSequence(PlayClip(_animationUnlock));
}

Sequence AnimationInteraction::PlayClip(std::string name, bool reverse, Event<>* begin, Event<>* end) {
    const ClipState* clip = _animationComponent->Find(name);
    if (!clip) clip = _animationComponent->Default();
    if (!clip) throw Fault("the clip player has no clips");
    const float length = clip->Length();
    const int started = ++clipsStarted;
    float time = 0;
    if (stopsAtBodies) {
        parts.clear();
        for (Collider* part : _animationComponent->Owner().GetAllInChildren<Collider>()) {
            if (!part->IsTrigger()) parts.emplace_back(part);
        }
        bodies.clear();
        for (CharacterController* body : FindAll<CharacterController>()) bodies.emplace_back(body);
        // A door that someone held part-way turns back from where it stands, not through him from its far end.
        if (clipsRunning > 0 && standsOn == clip) time = reverse ? length - standsAt : standsAt;
    }
    ++clipsRunning;

    if (begin) begin->Raise();
    _targetInteraction->_isInteractable = false;
    bool isOvertaken = false;
    while (time < length) {
        const float wanted = std::min(time + ClipStep(reverse), length);
        if (!stopsAtBodies) {
            time = wanted;
            _animationComponent->Sample(*clip, reverse ? length - time : time);
        } else {
            // The newest clip has the say over a door.
            isOvertaken = started != clipsStarted;
            if (isOvertaken) break;
            const float reached = FreeTime(*clip, time, wanted, reverse);
            // Held against him, it is his to push back the other way.
            _targetInteraction->_isInteractable = reached == time && wanted > time;
            time = reached;
            standsOn = clip;
            standsAt = reverse ? length - time : time;
        }
        co_await NextFrame();
    }
    --clipsRunning;
    // One that was taken over leaves the door, its use and what comes at the end to the newer one.
    if (isOvertaken) co_return;
    _animationComponent->Sample(*clip, reverse ? 0 : length);
    standsOn = clip;
    standsAt = reverse ? 0 : length;
    _targetInteraction->_isInteractable = true;
    if (end) end->Raise();
}

float AnimationInteraction::FreeTime(const ClipState& clip, float from, float to, bool reverse) {
    const float length = clip.Length();
    const auto depthAt = [&](float time) {
        _animationComponent->Sample(clip, reverse ? length - time : time);
        return DepthInBodies();
    };
    const float depth = depthAt(to);
    if (depth <= kTouching) return to;
    // Someone who was in it already, as one who stepped into a door on its way, is not pressed deeper.
    const float allowed = std::max(depthAt(from), kTouching);
    if (depth <= allowed) {
        depthAt(to);
        return to;
    }
    float free = from, blocked = to;
    for (int halving = 0; halving < kHalvings; ++halving) {
        const float middle = (free + blocked) / 2;
        (depthAt(middle) <= allowed ? free : blocked) = middle;
    }
    depthAt(free);
    return free;
}

float AnimationInteraction::DepthInBodies() const {
    float depth = 0;
    for (const Ref<Collider>& part : parts) {
        if (!part || !part->IsRunning()) continue;
        for (const Ref<CharacterController>& body : bodies) {
            if (!body || !body->IsRunning()) continue;
            depth = std::max(depth, body->skinWidth - Physics::Separation(*part, *body, body->skinWidth));
        }
    }
    return depth;
}

}  // namespace tiptoe
