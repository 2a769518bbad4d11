#pragma once

#include <vector>

#include "engine/ui/UiElement.h"

namespace tiptoe {

class Camera;

/// The root of a tree of widgets. It covers the screen, scaled so that it is never smaller than `size` in its own
/// units; or, given a width in `metres`, it is a sheet of that `size` in the world, read by looking along its +Z.
class Canvas : public UiElement {
public:
    static void Describe(Type<Canvas>& type);
    void OnEnable() override;
    void OnDisable() override;

    /// Higher ones lie on top; among equals, the one enabled last.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { Change(sortingOrder, order); }
    bool IsInWorld() const { return metres > 0; }

    /// The frame that its own object gets.
    UiFrame RootFrame() const;
    /// From the canvas to the world, for one in the world.
    Mat4 WorldMatrix() const;
    // Between a point on the canvas and a pixel.
    std::optional<Vec2> Project(Vec2 point) const;
    std::optional<Vec2> Unproject(Vec2 screenPoint) const;
    /// Whether the player can press a point: in the world it must face the camera, within reach and unobstructed.
    bool IsWithinReach(Vec2 point) const;
    /// How far a canvas in the world is from the camera.
    float Depth() const;
    /// Whether it is in the world, with some part that may be within reach.
    bool IsNearby() const { return IsInWorld() && Depth() <= reach + metres; }

    /// Everything on it, in the order it is drawn.
    const std::vector<UiElement*>& Elements() const { return elements; }

private:
    friend class Stage;
    const Camera* Viewer() const;

    Vec2 size{1280, 720};
    int sortingOrder = 0;
    float metres = 0;
    float reach = 3;
    Ref<Camera> camera;  ///< Through which one in the world is pressed; the main camera when empty.
    std::vector<UiElement*> elements;
};

}  // namespace tiptoe
