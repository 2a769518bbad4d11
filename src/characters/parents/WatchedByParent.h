#pragma once

#include "world/props/Watchers.h"

namespace tiptoe {

class Parent;

/// Gives the player away to one parent, the mother when `isMom` is set and the father otherwise, if that parent
/// notices.
class WatchedByParent : public WatchedInteractable {
public:
    static void Describe(Type<WatchedByParent>& type) { type.Base<WatchedInteractable>(); }

    void DetectPlayer() override;

protected:
    /// By default: near, or looking at it from one of its rooms.
    virtual bool Notices(const Parent& parent) const;
    bool IsNear(const Parent& parent, float limit) const;
};

/// Goes unnoticed by a parent who ignores noises.
class DetectActiveInteractable : public WatchedByParent {
public:
    static void Describe(Type<DetectActiveInteractable>& type) { type.Base<WatchedByParent>(); }

private:
    bool Notices(const Parent& parent) const override;
};

class DetectActiveInteractableHose : public WatchedByParent {
public:
    static void Describe(Type<DetectActiveInteractableHose>& type) { type.Base<WatchedByParent>(); }
};

/// While the mother is seeing to the radio, the player has a moment to get away from the door.
class DetectActiveDoorStoreroom : public WatchedByParent {
public:
    static void Describe(Type<DetectActiveDoorStoreroom>& type);

    void LogicDetectDellayPlayer();
    void ToggleCheckRecorder(bool on) { isCheckRecorder = on; }

private:
    void OnToggled() override { LogicDetectDellayPlayer(); }

    bool isCheckRecorder = false;
};

/// The father must be both near the car and looking.
class DetectActiveInteractableTrunk : public WatchedByParent {
public:
    static void Describe(Type<DetectActiveInteractableTrunk>& type) { type.Base<WatchedByParent>(); }

private:
    bool Notices(const Parent& parent) const override;
};

}  // namespace tiptoe
