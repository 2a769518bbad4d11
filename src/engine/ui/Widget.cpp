/*
 * Works out an object's rectangle from the room that it is given and lets content and code change
 * the values behind it. Sizing does the arithmetic, first the outer size and then the place by
 * anchor. Widget holds one Sizing, and a change to it has the canvases arranged again. Clipping
 * and canvas groups act on the frames that are handed down to the objects below.
 */
#include "engine/ui/Widget.h"

namespace tiptoe {
namespace {

// Takes the larger need on each axis, so an object with both an image and a text has room for
// either.
Vec2 ContentSizeOf(const Object& object, float width) {
    Vec2 size(0);
    for (const auto& component : object.Components()) {
        auto* element = dynamic_cast<UiElement*>(component.get());
        if (element && element->IsRunning()) size = glm::max(size, element->ContentSize(width));
    }
    return size;
}

}  // namespace

const Sizing& Sizing::Of(const Object& object) {
    // Shared by all objects without a running widget, which therefore fill their room.
    static const Sizing filling;
    const Widget* widget = RunningOn<Widget>(object);
    return widget ? widget->GetSizing() : filling;
}

Vec2 Sizing::Outer(const Object& object, Vec2 room, Fit hug) const {
    // Bit 0 of a Fit stands for width and bit 1 for height. A size above 0 always wins over
    // fitting.
    const auto hugs = [&](int axis) { return size[axis] <= 0 && (Fits(axis) || (int(hug) >> axis & 1)); };
    const Vec2 inner = glm::max(room - margin.Total(), 0.f);
    Vec2 result(size.x > 0 ? size.x : inner.x, size.y > 0 ? size.y : inner.y);
    if (hugs(0) || hugs(1)) {
        const Vec2 content = ContentSizeOf(object, result.x);
        // Width is held to the room, but height is not, so long content may overflow. With a room
        // of 200 by 100, margins of 10 on each side and content of 60 by 150, fitting both axes
        // asks for the content at width 180 and returns 80 by 170.
        if (hugs(0)) result.x = std::min(result.x, content.x);
        if (hugs(1)) result.y = content.y;
    }
    return result + margin.Total();
}

Area Sizing::Place(const Object& object, const Area& room, Align usualAnchor) const {
    const Vec2 outer = Outer(object, room.Size());
    // The anchor shares out what is left: 80 in a room of 200 leaves 120, and a share of 0.5
    // starts it at 60. When the object is larger than the room, the rest is negative and it sticks
    // out by the same shares.
    const Vec2 low = room.low + (room.Size() - outer) * ShareOf(anchor.value_or(usualAnchor));
    return margin.Inside({low, low + outer});
}

void Widget::Describe(Type<Widget>& type) {
    type.Property("at", &Widget::AnchoredPosition, &Widget::SetAnchoredPosition);
    type.Property(
        "size", [](Widget& self) { return self.sizing.size; }, &Widget::SetSize);
    type.Property(
        "pivot", [](Widget& self) { return self.sizing.pivot; }, &Widget::SetPivot);
    type.Property(
        "anchor", [](Widget& self) { return self.sizing.anchor; },
        [](Widget& self, std::optional<Align> anchor) { Change(self.sizing.anchor, anchor); });
    type.Property(
        "fit", [](Widget& self) { return self.sizing.fit; },
        [](Widget& self, Fit fit) { Change(self.sizing.fit, fit); });
    type.Property(
        "margin", [](Widget& self) { return self.sizing.margin; },
        [](Widget& self, Insets margin) { Change(self.sizing.margin, margin); });
    type.Property(
        "free", [](Widget& self) { return self.sizing.free; },
        [](Widget& self, bool free) { Change(self.sizing.free, free); });
    type.Field("clip", &Widget::clip);
}

void Widget::SetAnchoredPosition(Vec2 position) {
    // Setting an equal position is skipped, which spares a new arrangement.
    if (position != AnchoredPosition()) Owner().SetLocalPosition({position, 0});
}

bool Widget::MoveToScreenPoint(Vec2 screenPoint) {
    const std::optional<Vec2> local = ToLocal(screenPoint);
    if (!local) return false;
    // The point is an offset from the pivot in the widget's own space, so it is scaled and then
    // rotated into the parent's. At scale 2 without rotation, a point at (5, 0) moves the widget
    // by (10, 0).
    SetAnchoredPosition(AnchoredPosition() + Vec2(Owner().LocalRotation() * (Vec3(*local, 0) * Owner().LocalScale())));
    return true;
}

void Widget::Reparent(Object& parent) {
    // Must be read before the parent changes. Only the pivot's pixel is carried over, and nothing
    // is moved if the widget does not run before and after.
    const std::optional<Vec2> point = IsRunning() ? ScreenPoint() : std::nullopt;
    Owner().SetParent(&parent, false);
    if (point && IsRunning()) MoveToScreenPoint(*point);
}

void Widget::SetSizing(const Sizing& newSizing) {
    sizing = newSizing;
    Invalidate();
}

void Widget::Stretch() {
    SetSizing({});
    SetAnchoredPosition(Vec2(0));
}

void Widget::Enclose(UiFrame& inner) {
    if (clip) ClipToArea(inner);
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    type.Property("blocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts);
    type.Property("interactable", &CanvasGroup::IsInteractable, &CanvasGroup::SetInteractable);
}

void CanvasGroup::Affect(UiFrame& own) {
    // Groups multiply: 0.5 within 0.5 shows at 0.25. A flag that is off above cannot be turned on
    // again further down.
    own.alpha *= alpha;
    own.blocksRaycasts &= blocksRaycasts;
    own.interactable &= interactable;
}

// An inner clip can only narrow the outer one. A rotated frame clips to the upright rectangle
// around it.
void ClipToArea(UiFrame& frame) {
    const Area bounds = frame.placement.Bounds(frame.area);
    frame.clip = frame.clip ? frame.clip->Within(bounds) : bounds;
}

}  // namespace tiptoe
