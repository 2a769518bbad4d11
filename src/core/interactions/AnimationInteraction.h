#pragma once

#include "core/interactions/InteractableBase.h"

namespace tiptoe {

class ClipPlayer;

/// Shows the state of the interactable beside it with clips. The player cannot use the thing while one runs.
class AnimationInteraction : public SaveableStagelet {
public:
    static void Describe(Type<AnimationInteraction>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void SubscribeForSaving(ISaveSystem& saveSystem) override;

    Event<> OnOpenBegin, OnOpenEnd, OnCloseBegin, OnCloseEnd;

    /// Clip names; one that the clip player does not know means its default clip. Without a closing clip the opening
    /// one plays backwards; without one of the last two, nothing plays.
    std::string _animationOpen, _animationClose, _animationLocked, _animationUnlock;
    /// Empty for the clip player on this object.
    Ref<ClipPlayer> _targetAnimation;

protected:
    /// How far a running clip gets in this frame.
    virtual float ClipStep(bool /*reverse*/) const { return Time::Delta(); }

private:
    void OnInteract();
    void OnOpen();
    void OnClose();
    void OnUnlock();
    /// Snaps to the end of the default clip that matches the open state.
    void HandleDataLoaded();
    Sequence PlayClip(std::string name, bool reverse = false, Event<>* begin = nullptr, Event<>* end = nullptr);

    Ref<ClipPlayer> _animationComponent;
    Ref<InteractableBase> _targetInteraction;
};

}  // namespace tiptoe
