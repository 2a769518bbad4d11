#pragma once

#include "engine/ui/Theme.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/pointer/Listeners.h"

namespace tiptoe {

/// Shows part of its object's children, which a layout beside it arranges, and moves them by drag, wheel or its bar.
class ScrollView : public UiElement, public DragListener, public WheelListener {
public:
    static void Describe(Type<ScrollView>& type);
    void OnUpdate() override;

    /// The parent of the things that scroll.
    Object& Content() const { return Owner(); }
    /// (0, 0) shows the bottom or left end, (1, 1) the top or right one.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Brings an element below it to the middle of the view, as nearly as it can.
    void ScrollTo(const UiElement& element);

    bool CatchesPointer() const override { return true; }
    void Enclose(UiFrame& inner) override;
    void Paint(Painter& painter) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    bool horizontal = false;

private:
    /// How far a movement in its own space is along the way from the start (top or left) to the end.
    float Along(Vec2 movement) const { return horizontal ? movement.x : -movement.y; }
    float ViewLength() const { return horizontal ? Size().x : Size().y; }
    float Range() const;
    void ScrollBy(float distance);

    Color barColor = Theme::kAccent;
    float scrolled = 0, range = 0, speed = 0;
    std::optional<float> wantedShare;  ///< Waits for the next arrangement, which knows how much there is to scroll.
    bool dragging = false, draggingBar = false;
};

}  // namespace tiptoe
