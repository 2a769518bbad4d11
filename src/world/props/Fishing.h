#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class AI_Fish;
class Animator;

/// Decides how many of the fish below it are about.
class FishController : public Component {
public:
    static void Describe(Type<FishController>& type);

    void OnStart() override;
    void SetAmountOfActiveFish(int amount);

private:
    List<Ref<AI_Fish>> fishList;
};

/// A volume that fish flee from.
class ScaryFish : public Component, public TriggerListener {
public:
    static void Describe(Type<ScaryFish>&) {}

    void OnTriggerEnter(Collider& other) override;
};

/// A fishing rod.
class FishingController : public Component {
public:
    static void Describe(Type<FishingController>& type);

    void Cast() { Trigger("Cast"); }
    void PullOut() { Trigger("PullOut"); }

private:
    void Trigger(std::string_view name);

    Ref<Animator> animator;
};

}  // namespace tiptoe
