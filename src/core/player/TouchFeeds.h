#pragma once

// What makes touch widgets work the input layer's named axes and buttons, as keys and the mouse do.

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

class FP_Joystick;

/// Beside a move stick: works the axes "Horizontal" and "Vertical".
class TouchAxes : public Component {
public:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    Ref<FP_Joystick> joystick;
};

/// Beside an EventTrigger: holds a named button while it is pressed.
class TouchButton : public Component {
public:
    static void Describe(Type<TouchButton>& type);

    void OnCreate() override;
    void OnDisable() override { Hold(false); }

private:
    void Hold(bool held);

    std::string button;
};

/// Beside an EventTrigger: a finger dragged from here turns the view.
class TouchLookArea : public Component {
public:
    void OnCreate() override;
};

/// Lets a scene choose between touch and desktop controls, before anything starts.
class ControlsByDevice : public Component {
public:
    static void Describe(Type<ControlsByDevice>& type);

    void OnCreate() override;

private:
    EventList onMobile, onDesktop;
};

}  // namespace tiptoe
