#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

// Each of these keeps its object's pose in the world.

/// Makes its object a child of the target after a delay.
class SetNewParent : public Component {
public:
    static void Describe(Type<SetNewParent>& type);

    void OnStart() override;
    void SetNewParentTarget() { StartSequence(Reparent()); }

private:
    Sequence Reparent();

    Ref<Object> target;
    float timer = 0;
    bool onStart = true;
};

class SetChildToTarget : public Component {
public:
    static void Describe(Type<SetChildToTarget>& type);

    void SetParent(Object* parent) { Owner().SetParent(parent); }
    void DetachFromParent() { SetParent(nullptr); }
};

class DetachFromParent : public Component {
public:
    static void Describe(Type<DetachFromParent>& type);

    void OnStart() override;
    void Detach() { SetParent(nullptr); }
    void SetParent(Object* parentTarget) { Owner().SetParent(parentTarget); }

private:
    bool onStart = true;
};

}  // namespace tiptoe
