/*
 * Turns the state of the pointers into hover, press, drag, wheel and shortcut calls on scene
 * objects. `Step` first ends presses that were lost and forgets finished ones, then updates the
 * mouse's hover, follows each pointer and tries the shortcut keys. A `Press` keeps the objects
 * chosen when it began, while a `Hover` keeps the chain of objects under a pointer, which `Look`
 * renews and `Enter` compares with the one before.
 */
#include "engine/ui/pointer/PointerRouter.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Run.h"
#include "engine/ui/Stage.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Button.h"

namespace tiptoe {
namespace {

/// How far a press may wander before it is a drag, as a share of the screen's height.
constexpr float kDragThreshold = 0.012f;

// Starts with the object itself and gives null when no object up to the root has a running
// listener.
template <class Listener>
Object* NearestWith(Object* object) {
    while (object && !RunningOn<Listener>(*object)) object = object->Parent();
    return object;
}

/// Tells the listeners that are enabled. Their object may have been switched off meanwhile: they still hear the end of
/// what they heard begin, so nothing stays held.
template <class Listener, class Parameter, class Argument>
void Tell(Ref<Object> object, void (Listener::*method)(Parameter), const Argument& argument) {
    // The object and the number of components are checked afresh each round, because a handler may
    // change both.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        auto* listener = dynamic_cast<Listener*>(&component);
        if (listener && component.IsEnabled())
            component.Guarded("a pointer event", [&] { (listener->*method)(argument); });
    }
}

// Null without a main camera or when the ray hits nothing.
Object* ColliderAt(Vec2 screenPoint) {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const std::optional<RayHit> hit = Physics::Raycast(ray.origin, ray.direction);
    return hit ? hit->object : nullptr;
}

}  // namespace

bool PointerEvent::IsOver(const Object& object) const { return over && over->IsInside(object); }

ColliderPressListener::ColliderPressListener() { PerRun<PointerRouter>(); }

PointerRouter::PointerRouter() {
    AddPhaseStep(Phase::Pointers, [this] { Step(); });
}

void PointerRouter::AddShortcut(Button& button) { shortcuts.emplace_back(button); }

void PointerRouter::RemoveShortcut(Button& button) { std::erase(shortcuts, Ref<Button>(button)); }

void PointerRouter::Step() {
    if (std::exchange(captured, Cursor::IsCaptured()) != captured) HoverOf(kLeftMouse).revision = 0;
    for (Press& press : presses) {
        // A press is lost when its pointer is gone, or when the cursor has been captured since a
        // mouse press began. It then ends without a click.
        const bool lost =
            !Input::FindPointer(press.event.id) || (captured && !press.captured && !press.event.IsFinger());
        if (lost && !press.event.wentUp) End(press, false);
    }
    // Presses that ended in the last step are still listed until here, marked by `wentUp`, which
    // also keeps the loop above from ending them twice.
    std::erase_if(presses, [](const Press& press) { return press.event.wentUp; });
    StepMouse();
    for (const Pointer& pointer : Input::Pointers()) Follow(pointer);
    StepShortcuts();
}

void PointerRouter::StepMouse() {
    const Pointer mouse{kLeftMouse, Input::PointerPosition()};
    Hover& hover = HoverOf(kLeftMouse);
    // A mouse that does not hover is over nothing, so whatever it was over hears an exit.
    if (!Input::MouseHovers() && !captured) return Enter(hover, mouse, nullptr);
    Object* over = Look(hover, mouse);
    if (Input::Wheel() != 0) Tell(NearestWith<WheelListener>(over), &WheelListener::OnWheel, Input::Wheel());
}

/// One key presses one button, so that the key which opens a panel does not also close it.
void PointerRouter::StepShortcuts() {
    if (Input::IsTextEntry()) return;
    // The shortcut added last is tried first.
    for (const Ref<Button>& shortcut : shortcuts | std::views::reverse) {
        Button& button = *shortcut;
        if (!Input::KeyDown(button.Shortcut()) || !button.IsUsable() || !Ui::Locate(button.Owner())) continue;
        // Returning straight after the click also means the loop does not go on over a list that
        // the click may have changed.
        return button.Guarded("its key", [&] { button.Click(); });
    }
}

// Makes the hover when an id is first asked for.
PointerRouter::Hover& PointerRouter::HoverOf(int id) {
    const auto found = std::ranges::find(hovers, id, &Hover::id);
    return found != hovers.end() ? *found : hovers.emplace_back(id);
}

/// What the pointer is over. It looks again only if that can have changed.
Object* PointerRouter::Look(Hover& hover, const Pointer& pointer) {
    Stage& stage = PerRun<Stage>();
    const bool worldOnly = captured && !pointer.IsFinger(), inWorld = stage.HasPressableWorld();
    if (inWorld || hover.revision != stage.Revision() || hover.position != pointer.position) {
        // A captured mouse can reach only elements in the world, so without a pressable one there
        // is no need to search.
        const UiElement* element = inWorld || !worldOnly ? stage.ElementAt(pointer.position, worldOnly) : nullptr;
        // Read before `Enter`, whose handlers may change the stage: the older number then makes
        // the next call look again.
        const std::uint64_t revision = stage.Revision();
        Enter(hover, pointer, element ? &element->Owner() : nullptr);
        // Stored after `Enter`, because that resets the revision.
        hover.position = pointer.position;
        hover.revision = revision;
    }
    return hover.objects.empty() ? nullptr : hover.objects.front().Get();
}

// Moving from one button to another in the same panel tells the first button of the exit and the
// second of the enter, while the panel, being in both chains, hears nothing. Exits come before
// enters, each from the innermost object upwards.
void PointerRouter::Enter(Hover& hover, const Pointer& pointer, Object* over) {
    // Marks the hover as out of date for callers that empty it. `Look` puts the right number back
    // afterwards.
    hover.revision = 0;
    before.swap(hover.objects);
    hover.objects.clear();
    for (Object* object = over; object; object = object->Parent()) hover.objects.emplace_back(object);
    const PointerEvent event{pointer, over};
    const auto tellMissing = [&](const auto& these, const auto& from, auto method) {
        for (const Ref<Object>& object : these) {
            if (std::ranges::find(from, object) == from.end()) Tell(object, method, event);
        }
    };
    tellMissing(before, hover.objects, &HoverListener::OnPointerExit);
    tellMissing(hover.objects, before, &HoverListener::OnPointerEnter);
}

void PointerRouter::Follow(const Pointer& pointer) {
    // All mouse buttons share one hover, while each finger has its own.
    Hover& hover = HoverOf(pointer.IsFinger() ? pointer.id : kLeftMouse);
    const PointerEvent event{pointer, Look(hover, pointer)};
    // Used only when no press is added, as adding one may move the others in memory.
    const auto press = std::ranges::find(presses, pointer.id, [](const Press& known) { return known.event.id; });
    if (pointer.wentDown) {
        Begin(presses.emplace_back(event));
    } else if (press != presses.end()) {
        press->event = event;
        Move(*press);
        if (pointer.wentUp) End(*press, true);
    }
    // A lifted finger is over nothing any more. This comes after `End`, so the release and the
    // click are told before the exit.
    if (pointer.wentUp && pointer.IsFinger()) Enter(hover, pointer, nullptr);
}

void PointerRouter::Begin(Press& press) {
    const PointerEvent& event = press.event;
    // Lets `Step` tell a mouse press made under capture, which goes on, from one made before it.
    press.captured = captured;
    // The listeners' objects are settled here and stay for the whole press, wherever the pointer
    // goes.
    press.pressed = NearestWith<PressListener>(event.over.Get());
    press.dragged = NearestWith<DragListener>(event.over.Get());
    // Sought even when a widget was hit, so one press can reach both a widget and a collider.
    if (event.IsPrimary()) press.collider = ColliderAt(event.position);
    onAnyPress.Raise(event);
    Tell(press.pressed, &PressListener::OnPointerDown, event);
    Tell(press.collider, &ColliderPressListener::OnColliderPressed, event);
}

void PointerRouter::Move(Press& press) {
    const PointerEvent& event = press.event;
    if (press.collider && press.collider->IsActive())
        Tell(press.collider, &ColliderPressListener::OnColliderDragged, event);
    // Looked up again in each move, since the listener may have stopped running since the press
    // began.
    const DragListener* listener = press.dragged ? RunningOn<DragListener>(*press.dragged) : nullptr;
    if (!listener || event.delta == Vec2(0)) return;
    if (!press.dragging) {
        // When the drag would go to another object than the press, such as a parent of a button,
        // the threshold applies even if the listener drags at once. On a screen 1000 high that is
        // 12.
        const bool takesOver = press.pressed != press.dragged;
        const bool atOnce = listener->DragsAtOnce() && !takesOver;
        const float threshold = atOnce ? 0 : kDragThreshold * Device::Current().screenHeight;
        if (Length(event.position - event.pressPosition) < threshold) return;
        press.dragging = true;
        // The pressed object hears its up early and is then forgotten, so `End` gives it neither a
        // second up nor a click.
        if (takesOver) Tell(std::exchange(press.pressed, nullptr), &PressListener::OnPointerUp, event);
        Tell(press.dragged, &DragListener::OnBeginDrag, event);
    }
    // The move that begins a drag is also told as its first step.
    Tell(press.dragged, &DragListener::OnDrag, event);
}

void PointerRouter::End(Press& press, bool mayClick) {
    PointerEvent& event = press.event;
    // Set here as well for a lost pointer, which reports no release itself. `Step` removes the
    // press by this mark.
    event.wentUp = true;
    // Decided before the up is told, since its handlers may change the objects. A drag on the
    // pressed object itself does not rule out a click.
    const bool clicks =
        mayClick && press.pressed && NearestWith<PressListener>(event.over.Get()) == press.pressed.Get();
    Tell(press.pressed, &PressListener::OnPointerUp, event);
    if (clicks) Tell(press.pressed, &PressListener::OnPointerClick, event);
    if (press.dragging) Tell(press.dragged, &DragListener::OnEndDrag, event);
}

}  // namespace tiptoe
