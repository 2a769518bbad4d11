#include "core/interactions/AnimationInteraction.h"

#include "core/saving/SaveSystem.h"
#include "engine/animation/ClipPlayer.h"

namespace tiptoe {

void AnimationInteraction::Describe(Type<AnimationInteraction>& type) {
    using T = AnimationInteraction;
    type.Base<SaveableStagelet>();
    type.Field("_animationOpen", &T::_animationOpen).Field("_animationClose", &T::_animationClose);
    type.Field("_animationLocked", &T::_animationLocked).Field("_animationUnlock", &T::_animationUnlock);
    type.Field("_targetAnimation", &T::_targetAnimation);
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

    if (begin) begin->Raise();
    _targetInteraction->_isInteractable = false;
    for (float time = 0; time < length;) {
        time = std::min(time + ClipStep(reverse), length);
        _animationComponent->Sample(*clip, reverse ? length - time : time);
        co_await NextFrame();
    }
    _animationComponent->Sample(*clip, reverse ? 0 : length);
    _targetInteraction->_isInteractable = true;
    if (end) end->Raise();
}

}  // namespace tiptoe
