/*
 * Ties a component to the arrangement of its canvas. Enabling, disabling or moving an element
 * marks the run's Stage as out of date, and the next call of Frame() refreshes it before the frame
 * is read. Points pass between pixels and the element's own space through that frame and the
 * canvas.
 */
#include "engine/ui/UiElement.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Stage.h"

namespace tiptoe {

void Insets::Read(const Node& node, Reader& reader) {
    if (node.Items().size() == 4) {
        const Vec4 sides = reader.Read<Vec4>(node);
        // [1, 2, 3, 4] gives low {1, 4} and high {3, 2}, as y grows upwards.
        low = {sides[0], sides[3]};
        high = {sides[2], sides[1]};
    } else {
        low = high = reader.Read<Vec2>(node);
    }
}

void UiElement::OnEnable() { Invalidate(); }

void UiElement::OnDisable() { Invalidate(); }

void UiElement::Invalidate() { PerRun<Stage>().Invalidate(); }

const UiFrame& UiElement::Frame() const {
    PerRun<Stage>().Refresh();
    return frame;
}

Canvas* UiElement::GetCanvas() const { return Owner().GetInParents<Canvas>(); }

std::optional<Vec2> UiElement::ScreenPoint(Vec2 local) const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->Project(Frame().placement.Apply(local)) : std::nullopt;
}

std::optional<Vec2> UiElement::ToLocal(Vec2 screenPoint) const {
    const Canvas* canvas = GetCanvas();
    const std::optional<Vec2> point = canvas ? canvas->Unproject(screenPoint) : std::nullopt;
    // A collapsed placement cannot be undone. Calling Frame() here also refreshes the member that
    // the next line reads.
    if (!point || Frame().placement.IsCollapsed()) return std::nullopt;
    return frame.placement.Undo(*point);
}

}  // namespace tiptoe
