#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class Interactable;
class Inventory;

/// Shows the meat in the microwave, while there is any.
class MeatinMicrowave : public Component {
public:
    static void Describe(Type<MeatinMicrowave>& type);

    void ToggleActive(bool toggle) { active = toggle; }
    void ToggleSetActiveMeat(bool toggle);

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
