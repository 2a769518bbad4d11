#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

class Collider;
class Interactable;
class Inventory;

/// Shows the meat in the microwave, while there is any.
class MeatinMicrowave : public Component {
public:
    static void Describe(Type<MeatinMicrowave>& type);

    void ToggleActive(bool on) { active = on; }
    void ToggleSetActiveMeat(bool on);

private:
    Ref<Object> meat;
    bool active = false;
};

/// Once taken, an item is a loose thing like any other.
class UpdateStateItemAfterTake : public Component {
public:
    static void Describe(Type<UpdateStateItemAfterTake>&) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ComeLoose();

    Ref<Interactable> interactable;
};

/// Hands the player the thing with that tag, unless he has the hose already.
class TakeItemWithTag : public Component {
public:
    static void Describe(Type<TakeItemWithTag>& type);

    void TakeItem();

private:
    Ref<Interactable> itemInteract;
    std::string tagItem;
    Ref<Inventory> inventory;
};

/// Lets what it holds fall out once it is turned far enough over, as a key drops from a vase.
class SpillWhenTurned : public Component {
public:
    static void Describe(Type<SpillWhenTurned>& type);

    void OnUpdate() override;

private:
    bool HasRoom();

    /// A child, or deeper; it leaves for the scene's root and falls if it has a body.
    Ref<Object> contents;
    /// Degrees between its up and the world's at which the contents fall.
    float tilt = 100;
    /// Where they land instead when they would come out inside something, as a vase held against a cupboard.
    Ref<Object> landing;
    EventList onSpilled;
    /// Kept, so that looking allocates nothing.
    std::vector<Collider*> overlapping;
};

/// Makes a broken pane whole again.
class ResetGlassShards : public Component {
public:
    static void Describe(Type<ResetGlassShards>& type);

    void OnStart() override;
    void Reset();

private:
    List<Ref<Object>> shards;
    List<Vec3> originalPositions;
    List<Quat> originalRotations;
};

}  // namespace tiptoe
