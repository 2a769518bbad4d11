#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class Interactable;
class Parent;

/// Base of what gives the player away to one parent when he opens or closes the interactable beside it.
class WatchedInteractable : public Component {
public:
    static void Describe(Type<WatchedInteractable>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void DetectPlayer();

protected:
    virtual void OnToggled() { DetectPlayer(); }
    /// By default: near, or looking at it from one of its rooms.
    virtual bool Notices(const Parent& parent) const;
    bool IsNear(const Parent& parent, float limit) const;
    bool IsInView() const;

    Ref<Interactable> interactable;
    bool isMom = false;
    float distanceToDetect = 2;
};

/// Goes unnoticed by a parent who ignores noises.
class DetectActiveInteractable : public WatchedInteractable {
public:
    static void Describe(Type<DetectActiveInteractable>& type) { type.Base<WatchedInteractable>(); }

private:
    bool Notices(const Parent& parent) const override;
};

class DetectActiveInteractableHose : public WatchedInteractable {
public:
    static void Describe(Type<DetectActiveInteractableHose>& type) { type.Base<WatchedInteractable>(); }
};

/// While the mother is seeing to the radio, the player has a moment to get away from the door.
class DetectActiveDoorStoreroom : public WatchedInteractable {
public:
    static void Describe(Type<DetectActiveDoorStoreroom>& type);

    void LogicDetectDellayPlayer();
    void ToggleCheckRecorder(bool toggle) { isCheckRecorder = toggle; }

private:
    void OnToggled() override { LogicDetectDellayPlayer(); }

    bool isCheckRecorder = false;
};

/// The father must be both near the car and looking.
class DetectActiveInteractableTrunk : public WatchedInteractable {
public:
    static void Describe(Type<DetectActiveInteractableTrunk>& type) { type.Base<WatchedInteractable>(); }

private:
    bool Notices(const Parent& parent) const override;
};

}  // namespace tiptoe
