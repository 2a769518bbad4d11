/*
 * Shifts the area given to the children by `scrolled`, a distance from the top or left end.
 * Enclose measures the content during arrangement and sets `range`, the most that can be scrolled;
 * a position set by share waits in `wantedShare` until then. Drag, wheel and flick all go through
 * ScrollBy, which keeps the distance within the range.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/ui/Layouts.h"
#include "engine/ui/Widget.h"
#include "engine/ui/paint/Painter.h"

namespace tiptoe {
namespace {

constexpr float kWheelStep = 60, kBarWidth = 8, kBarGrip = 16, kBarInset = 4, kShortestBar = 30;
/// A flick dies away at this rate a second. During the drag, each frame halves the speed gathered so far.
constexpr float kFriction = 4, kLeastSpeed = 10, kSpeedSmoothing = 0.5f;

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("horizontal", &ScrollView::horizontal).Field("barColor", &ScrollView::barColor);
    type.Property("normalizedPosition", &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition);
}

float ScrollView::Range() const {
    // Called for its effect: the arrangement, and Enclose with it, has to be up to date before
    // `range` is read.
    Frame();
    return range;
}

Vec2 ScrollView::NormalizedPosition() const {
    const float total = Range(), share = wantedShare.value_or(Clamp01(scrolled / total));
    // Vertical shares count from the bottom, scrolling from the top: 50 of 200 gives 0.75.
    return horizontal ? Vec2(share, 0) : Vec2(0, 1 - share);
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    speed = 0;
    Change(wantedShare, Clamp01(horizontal ? position.x : 1 - position.y));
}

void ScrollView::ScrollTo(const UiElement& element) {
    // A collapsed placement has no inverse for Undo to apply.
    if (Frame().placement.IsCollapsed()) return;
    ScrollBy(Along(Frame().placement.Undo(element.Frame().placement.origin) - Frame().area.Centre()));
}

void ScrollView::ScrollBy(float distance) {
    const float total = Range();
    Change(scrolled, std::clamp(scrolled + distance, 0.f, total));
}

void ScrollView::Enclose(UiFrame& inner) {
    ClipToArea(inner);
    const Vec2 view = inner.area.Size();
    Layout* layout = RunningOn<Layout>(Owner());
    const Vec2 excess = layout ? layout->ContentSize(horizontal ? kInfinity : view.x) - view : Vec2(0);
    range = std::max(0.f, horizontal ? excess.x : excess.y);
    // A waiting share is used once. Otherwise the distance is kept, but pulled back when the
    // content has shrunk.
    scrolled = wantedShare ? *std::exchange(wantedShare, std::nullopt) * range : std::min(scrolled, range);
    if (horizontal) {
        inner.area = Area{inner.area.low, inner.area.high + Vec2(range, 0)}.Moved({-scrolled, 0});
    } else {
        // The area grows downwards, then moves up. A view from 0 to 100 with range 150, scrolled
        // by 40, gives -110 to 140.
        inner.area = Area{inner.area.low - Vec2(0, range), inner.area.high}.Moved({0, scrolled});
    }
}

void ScrollView::Paint(Painter& painter) {
    if (range < 1) return;
    const Area area = Frame().area.Inset(kBarInset);
    const float track = ViewLength() - 2 * kBarInset;
    // The bar takes the view's share of the content. With view and range both 300, the track is
    // 292 and the bar 146; scrolled by 150, it starts at 73.
    const float length = std::max(kShortestBar, track * ViewLength() / (ViewLength() + range));
    const float start = (track - length) * scrolled / range;
    const Vec2 low = horizontal ? area.low + Vec2(start, 0) : area.high - Vec2(kBarWidth, start + length);
    painter.Fill({{low, low + (horizontal ? Vec2(length, kBarWidth) : Vec2(kBarWidth, length))}, kBarWidth, barColor});
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const Vec2 press = ToLocal(event.pressPosition).value_or(Vec2(0));
    // Measured from the edge that the bar runs along, at the point of the press, since the pointer
    // may have moved by now.
    const float fromEdge = horizontal ? press.y - Frame().area.low.y : Frame().area.high.x - press.x;
    dragging = true;
    draggingBar = !event.IsFinger() && fromEdge < kBarGrip;
    speed = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> from = ToLocal(event.position - event.delta), to = ToLocal(event.position);
    if (!from || !to) return;
    const float moved = Along(*to - *from);
    // The bar moves less than the content: with 300 of 900 in view, 10 along the bar scrolls by
    // 30.
    if (draggingBar) return ScrollBy(moved * (ViewLength() + Range()) / ViewLength());
    ScrollBy(-moved);
    // OnUpdate halves the sum each frame, so a steady drag settles at its own speed, and one held
    // still loses it before release.
    if (Time::RealDelta() > 0) speed -= moved / Time::RealDelta();
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging = false; }

void ScrollView::OnWheel(float notches) {
    speed = 0;
    ScrollBy(-notches * kWheelStep);
}

void ScrollView::OnUpdate() {
    if (speed == 0) return;
    if (!dragging) ScrollBy(speed * Time::RealDelta());
    // The exponential makes the decay independent of the frame rate: 1000 falls to about 18 in a
    // second. It never reaches 0 by itself, hence the cut below.
    speed *= dragging ? kSpeedSmoothing : std::exp(-kFriction * Time::RealDelta());
    if (std::abs(speed) < kLeastSpeed) speed = 0;
}

}  // namespace tiptoe
