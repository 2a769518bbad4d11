#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class Animator;

/// Code that runs with some of an animator's states. It sits on the animator's object or on a child of it.
class StateBehaviour : public Component {
public:
    static void Describe(Type<StateBehaviour>& type) { type.Field("states", &StateBehaviour::states); }

    const List<std::string>& States() const { return states; }

    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateUpdate(Animator&) {}
    virtual void OnStateExit(Animator&) {}

private:
    List<std::string> states;
};

}  // namespace tiptoe
