#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Area.h"

namespace tiptoe {

class Canvas;
class Painter;

/// Where an object lies on its canvas, and what it inherits from the objects above it.
struct UiFrame {
    Area area;                 ///< In its own space, whose origin is its pivot.
    Placement placement;       ///< From there to the canvas: pixels on the screen, canvas units in the world.
    std::optional<Area> clip;  ///< On the canvas.
    float alpha = 1;
    bool blocksRaycasts = true, interactable = true;
    // How a hovered or pressed control looks; neither changes where it is hit.
    float light = 0, sink = 0;
};

/// Distances from the four sides. Content gives one number, [sides, top and bottom] or [left, top, right, bottom].
struct Insets {
    Vec2 low{0}, high{0};

    Vec2 Total() const { return low + high; }
    Area Inside(const Area& area) const { return {area.low + low, area.high - high}; }
    bool operator==(const Insets&) const = default;
    void Read(const Node& node, Reader& reader);
};

/// Base of every component that takes part in a canvas. It has its object's rectangle: the one that a `Widget` gives,
/// or else all of the parent's.
class UiElement : public Component {
public:
    static void Describe(Type<UiElement>&) {}
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { Invalidate(); }

    /// Up to date while it is running; otherwise as it last was.
    const UiFrame& Frame() const;
    /// The nearest canvas at or above it.
    Canvas* GetCanvas() const;
    /// In canvas units.
    Vec2 Size() const { return Frame().area.Size(); }
    /// The pixel under a point of its own space, by default its pivot. None when that is behind the camera.
    std::optional<Vec2> ScreenPoint(Vec2 local = Vec2(0)) const;
    /// The point of its own space under a pixel; the origin is its pivot, which is its middle unless set.
    std::optional<Vec2> ToLocal(Vec2 screenPoint) const;

    /// Changes what its own object and those below get.
    virtual void Affect(UiFrame&) {}
    /// Changes what only the objects below get.
    virtual void Enclose(UiFrame&) {}
    /// The room that it needs for what it shows, when it may be `width` wide.
    virtual Vec2 ContentSize(float /*width*/) { return Vec2(0); }
    virtual bool CatchesPointer() const { return false; }
    virtual void Paint(Painter&) {}
    /// What is wrong with the text that it shows, or nothing.
    virtual std::string TextTrouble() { return {}; }
    virtual std::string_view ShownText() const { return {}; }
    /// Where in its own space the shown text stands.
    virtual Area TextArea() { return Frame().area; }

protected:
    /// Has the canvases arranged again before they are next needed.
    static void Invalidate();
    /// Sets a value that the arrangement depends on.
    template <class T, class Value>
    static void Change(T& field, const Value& value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }

private:
    friend class Stage;
    UiFrame frame;
};

/// The object's first running T.
template <class T>
T* RunningOn(const Object& object) {
    for (const auto& component : object.Components()) {
        if (!component->IsRunning()) continue;
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

}  // namespace tiptoe
