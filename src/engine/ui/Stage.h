#pragma once

#include <span>
#include <vector>

#include "engine/ui/UiElement.h"

namespace tiptoe {

/// The run's canvases. It arranges them when someone asks and something has changed, and at no other time.
class Stage {
public:
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    void Invalidate() { ++revision; }
    /// Grows with every change that could move a widget.
    std::uint64_t Revision();
    void Refresh();
    /// How often it has had to arrange them.
    int Arrangements() const { return arrangements; }

    /// Arranged, from the bottom up: those in the world, then those on the screen.
    std::span<Canvas* const> Canvases();
    /// Whether a canvas in the world is near enough to press; the view can move over it while the pointer rests.
    bool HasPressableWorld() const;
    /// The topmost element that catches the pointer at a pixel.
    UiElement* ElementAt(Vec2 screenPoint, bool worldOnly = false);

private:
    void Arrange(Canvas& canvas, Object& object, UiFrame frame);
    void ArrangeChild(Canvas& canvas, Object& child, const UiFrame& parent, const Area& room, Align anchor);

    std::vector<Canvas*> enabled, sorted;
    Vec2 screenSize{0};
    std::uint64_t revision = 1, arrangedRevision = 0;
    int arrangements = 0;
};

}  // namespace tiptoe
