#pragma once

#include "core/interactions/InteractableBase.h"

namespace tiptoe {

class CharacterController;
class ClipPlayer;
class ClipState;
class Collider;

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
    /// For a door: a clip stops where the thing meets someone standing in its way, and goes on once he has stepped
    /// aside, rather than shoving him before it into the corner behind.
    bool stopsAtBodies = false;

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
    /// Leaves the thing at the latest time between `from` and `to` at which it presses into nobody more than it did at
    /// `from`, and returns that time.
    float FreeTime(const ClipState& clip, float from, float to, bool reverse);
    /// How far the thing, as it stands, reaches into the gap that the nearest body keeps from everything, or beyond.
    float DepthInBodies() const;

    Ref<ClipPlayer> _animationComponent;
    Ref<InteractableBase> _targetInteraction;
    /// The solid parts of the thing and the bodies that stop it, found as a clip starts.
    std::vector<Ref<Collider>> parts;
    std::vector<Ref<CharacterController>> bodies;
    /// Counts the clips started, so that a door's clip knows when a newer one has taken the door over, and those
    /// still running.
    int clipsStarted = 0, clipsRunning = 0;
    /// Where on which clip a door stands.
    const ClipState* standsOn = nullptr;
    float standsAt = 0;
};

}  // namespace tiptoe
