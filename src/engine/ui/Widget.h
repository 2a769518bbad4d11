#pragma once

#include "engine/ui/UiElement.h"

namespace tiptoe {

/// The axes along which a widget is only as large as what it holds.
enum class Fit { None, Width, Height, Both };

/// How an object takes its rectangle from the room that it is given. The default takes all of it.
struct Sizing {
    std::optional<Align> anchor;
    Vec2 size{0};  ///< 0 stretches.
    Fit fit = Fit::None;
    Insets margin;
    Vec2 pivot{0.5f};
    bool free = false;  ///< Its parent's layout passes it over.

    /// That of the object's widget.
    static const Sizing& Of(const Object& object);

    bool Fits(int axis) const { return int(fit) >> axis & 1; }
    bool Stretches(int axis) const { return size[axis] <= 0 && !Fits(axis); }
    /// The object's size in a room, margins included. Along the axes in `hug` it fits instead of stretching.
    Vec2 Outer(const Object& object, Vec2 room, Fit hug = Fit::None) const;
    Area Place(const Object& object, const Area& room, Align usualAnchor) const;
};

/// Gives its object a rectangle within its parent's. The object's local position is the offset from the anchored
/// place, in canvas units, and its local rotation and scale apply about the pivot.
class Widget : public UiElement {
public:
    static void Describe(Type<Widget>& type);

    Vec2 AnchoredPosition() const { return Owner().LocalPosition(); }
    void SetAnchoredPosition(Vec2 position);
    /// Moves it so that its pivot lies under a pixel. False when the pixel misses its canvas's plane.
    bool MoveToScreenPoint(Vec2 screenPoint);
    /// Gives it another parent while it stays where it is on the screen.
    void Reparent(Object& parent);

    const Sizing& GetSizing() const { return sizing; }
    void SetSizing(const Sizing& newSizing);
    /// The size asked for, where 0 stretches; `Size` tells the outcome.
    void SetSize(Vec2 size) { Change(sizing.size, size); }
    void SetWidth(float width) { Change(sizing.size.x, width); }
    void SetPivot(Vec2 pivot) { Change(sizing.pivot, pivot); }
    /// Makes it fill its parent exactly.
    void Stretch();

    void Enclose(UiFrame& inner) override;

private:
    Sizing sizing;
    bool clip = false;
};

/// Fades everything on and below its object, and can take it out of the pointer's reach.
class CanvasGroup : public UiElement {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { Change(alpha, Clamp01(value)); }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { Change(blocksRaycasts, on); }
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool on) { Change(interactable, on); }

    void Affect(UiFrame& own) override;

private:
    float alpha = 1;
    bool blocksRaycasts = true, interactable = true;
};

/// Limits what lies within a frame to the frame's own rectangle.
void ClipToArea(UiFrame& frame);

}  // namespace tiptoe
