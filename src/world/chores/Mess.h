#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class BroomController;
class ClipPlayer;
class Collider;

/// A pile for the broom. It shrinks away, or sinks if it is snow, and the mother counts it off.
class Garbage : public Component {
public:
    static void Describe(Type<Garbage>& type);
    /// Raised for every pile that is gone, for whoever counts them.
    static Event<>& OnRemoved();

    void OnEnable() override;
    void OnUpdate() override;
    void Damage();

    /// The hits it still takes.
    int health = 3;
    bool isNeedScale = false;

private:
    void Shrink();
    void Sink();
    void Remove();

    Ref<BroomController> broomController;
    bool isSnow = false, isNeedDown = false;
    float downDuration = 3, downTimer = 0;
    Vec3 initialPosition{0};
};

/// A spot for the mop. Its default clip fades it, and ends by calling `DeleteDirt`.
class Dirt : public Component {
public:
    static void Describe(Type<Dirt>& type);
    /// Raised for every spot that is gone, for whoever counts them.
    static Event<>& OnDeleted();

    void OnCreate() override;
    void OnEnable() override;
    void Damage();
    void DeleteDirt();

    /// The hits it still takes.
    int health = 3;

private:
    Ref<ClipPlayer> dirtAnim;
    Ref<Collider> boxColl;
};

}  // namespace tiptoe
