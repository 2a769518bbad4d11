/*
 * Arranges the widgets of the enabled canvases and finds the one under a pixel. A change or a new
 * screen size raises the revision, and the next Refresh rebuilds everything if that differs from
 * the revision last arranged. Arrange walks each tree from parent to child, giving elements their
 * frames and listing them in drawing order. ElementAt goes through Canvases, which refreshes
 * first, and searches the same lists backwards.
 */
#include "engine/ui/Stage.h"

#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Widget.h"

namespace tiptoe {
namespace {

bool IsBelow(const Canvas* a, const Canvas* b) {
    // False sorts before true, so a canvas in the world with order 5 still lies below one on the
    // screen with order 0.
    return std::pair(!a->IsInWorld(), a->SortingOrder()) < std::pair(!b->IsInWorld(), b->SortingOrder());
}

bool Covers(const UiFrame& frame, Vec2 point) {
    if (!frame.blocksRaycasts || frame.placement.IsCollapsed()) return false;
    // The clip is in the canvas's space and takes the point as it is; the area is in the element's
    // own space, so the placement is undone first. That is why a collapsed one is turned away
    // above.
    return (!frame.clip || frame.clip->Contains(point)) && frame.area.Contains(frame.placement.Undo(point));
}

UiElement* TopmostOn(const Canvas& canvas, Vec2 screenPoint) {
    const std::optional<Vec2> point = canvas.Unproject(screenPoint);
    if (!point) return nullptr;
    for (UiElement* element : canvas.Elements() | std::views::reverse) {
        if (element->CatchesPointer() && Covers(element->Frame(), *point)) {
            // The topmost hit decides: when it is out of reach, nothing beneath it is pressed in
            // its place.
            return canvas.IsWithinReach(*point) ? element : nullptr;
        }
    }
    return nullptr;
}

}  // namespace

void Stage::Add(Canvas& canvas) { enabled.push_back(&canvas); }

void Stage::Remove(Canvas& canvas) { std::erase(enabled, &canvas); }

std::uint64_t Stage::Revision() {
    const Vec2 screen = Device::Current().ScreenSize();
    // The exchange stores the new size as it compares, so one resize counts as one change.
    if (std::exchange(screenSize, screen) != screen) Invalidate();
    return revision;
}

void Stage::Refresh() {
    if (arrangedRevision == Revision()) return;
    // Noted before the work starts, so a change made while arranging leads to another round at the
    // next Refresh.
    arrangedRevision = revision;
    ++arrangements;
    sorted.clear();
    for (Canvas* canvas : enabled) {
        // The upper bound puts a canvas after its equals, which keeps the one enabled last on top.
        sorted.insert(std::ranges::upper_bound(sorted, canvas, IsBelow), canvas);
        canvas->elements.clear();
        Arrange(*canvas, canvas->Owner(), canvas->RootFrame());
    }
}

void Stage::Arrange(Canvas& canvas, Object& object, UiFrame frame) {
    object.WorldMatrix();  // Reading it is what lets the object report its next move.
    const std::size_t first = canvas.elements.size();
    for (const auto& component : object.Components()) {
        auto* element = dynamic_cast<UiElement*>(component.get());
        if (!element || !element->IsRunning()) continue;
        element->Affect(frame);
        canvas.elements.push_back(element);
    }
    const auto own = std::span(canvas.elements).subspan(first);
    // Waits until every element has affected the frame, so that all on one object share the final
    // one. What Enclose changes after this reaches only the children.
    for (UiElement* element : own) element->frame = frame;
    for (UiElement* element : own) element->Enclose(frame);

    if (Layout* layout = RunningOn<Layout>(object)) {
        for (const auto& [child, room] : layout->Share(frame.area)) {
            ArrangeChild(canvas, *child, frame, room, layout->Alignment());
        }
        return;
    }
    for (Object* child : object.Children()) {
        if (child->IsActive()) ArrangeChild(canvas, *child, frame, frame.area, Align::Centre);
    }
}

void Stage::ArrangeChild(Canvas& canvas, Object& child, const UiFrame& parent, const Area& room, Align anchor) {
    // A nested canvas is the root of its own tree, and Refresh arranges it from there.
    if (child.Get<Canvas>()) return;
    const Sizing& sizing = Sizing::Of(child);
    const Area area = sizing.Place(child, room, sizing.free ? Align::Centre : anchor);
    const Vec2 pivot = area.At(sizing.pivot);
    const Mat3 turn = glm::mat3_cast(child.LocalRotation());
    // Keeps only the x and y of the turned axes, so a turn of 60 degrees about Y shows as half the
    // width.
    const glm::mat2 axes(Vec2(turn[0]) * child.LocalScale().x, Vec2(turn[1]) * child.LocalScale().y);

    UiFrame frame = parent;
    // Puts the pivot at the origin of the child's own space, so it turns and scales about that
    // point. A room from 100 to 200 with its pivot in the middle becomes -50 to 50, placed at 150.
    frame.area = area.Moved(-pivot);
    frame.placement = parent.placement * Placement{axes, pivot + Vec2(child.LocalPosition())};
    Arrange(canvas, child, frame);
}

std::span<Canvas* const> Stage::Canvases() {
    Refresh();
    return sorted;
}

bool Stage::HasPressableWorld() const { return std::ranges::any_of(enabled, &Canvas::IsNearby); }

UiElement* Stage::ElementAt(Vec2 screenPoint, bool worldOnly) {
    UiElement* nearest = nullptr;
    float nearestDepth = kInfinity;
    for (const Canvas* canvas : Canvases() | std::views::reverse) {
        UiElement* found = canvas->IsInWorld() || !worldOnly ? TopmostOn(*canvas, screenPoint) : nullptr;
        if (!found) continue;
        if (!canvas->IsInWorld()) return found;
        // Canvases come from the top down, so at equal depth the upper one keeps its place.
        if (canvas->Depth() >= nearestDepth) continue;
        nearest = found;
        nearestDepth = canvas->Depth();
    }
    return nearest;
}

}  // namespace tiptoe
