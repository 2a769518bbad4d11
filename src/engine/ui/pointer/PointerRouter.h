#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/ui/pointer/Listeners.h"

namespace tiptoe {

class Button;

/// Once a frame, tells listeners what the fingers and the mouse have done, and presses buttons by their keys.
class PointerRouter {
public:
    PointerRouter();

    void AddShortcut(Button& button);
    void RemoveShortcut(Button& button);

    /// Raised ahead of each press's own events.
    Event<const PointerEvent&> onAnyPress;

private:
    /// The objects that a finger or the mouse is over, innermost first.
    struct Hover {
        int id = 0;
        Vec2 position{0};
        std::uint64_t revision = 0;
        std::vector<Ref<Object>> objects;
    };
    struct Press {
        PointerEvent event;
        Ref<Object> pressed, dragged, collider;
        bool dragging = false;
        bool captured = false;  ///< It began while the mouse was steering the view.
    };

    void Step();
    void StepMouse();
    void StepShortcuts();
    void Follow(const Pointer& pointer);
    Object* Look(Hover& hover, const Pointer& pointer);
    void Enter(Hover& hover, const Pointer& pointer, Object* over);
    Hover& HoverOf(int id);
    void Begin(Press& press);
    void Move(Press& press);
    void End(Press& press, bool mayClick);

    std::vector<Hover> hovers;
    std::vector<Press> presses;
    std::vector<Ref<Object>> before;
    std::vector<Ref<Button>> shortcuts;
    bool captured = false;
};

}  // namespace tiptoe
