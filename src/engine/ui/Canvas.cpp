/*
 * Places a canvas on the screen or in the world and converts points between the two. RootFrame
 * supplies the root rectangle, while Project and Unproject go from canvas to screen and back. In
 * the world these work through the viewing camera and give nothing without one; on the screen they
 * return the point unchanged.
 */
#include "engine/ui/Canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/Physics.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Stage.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/pointer/PointerRouter.h"

namespace tiptoe {
namespace {

/// A collider this near in front of a canvas is the thing that carries it, and hides nothing.
constexpr float kCasing = 0.15f;

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("size", &Canvas::size).Property("sortingOrder", &Canvas::SortingOrder, &Canvas::SetSortingOrder);
    type.Field("metres", &Canvas::metres).Field("reach", &Canvas::reach).Field("camera", &Canvas::camera);
}

void Canvas::OnEnable() {
    UiElement::OnEnable();
    PerRun<Stage>().Add(*this);
    PerRun<PointerRouter>();
    if (IsInWorld()) DrawCanvasesInWorld();
}

void Canvas::OnDisable() {
    UiElement::OnDisable();
    PerRun<Stage>().Remove(*this);
}

UiFrame Canvas::RootFrame() const {
    if (IsInWorld()) return {Area::Around(Vec2(0), size)};
    // At least one pixel each way, so that the scale does not become 0 and get divided by.
    const Vec2 screen = glm::max(Device::Current().ScreenSize(), 1.f);
    // The smaller ratio keeps the whole `size` visible and lets the area grow the other way. A
    // size of 1920 by 1080 on a screen of 960 by 1080 gives a scale of 0.5 and an area of 1920 by
    // 2160.
    const float scale = std::min(screen.x / size.x, screen.y / size.y);
    return {Area::Around(Vec2(0), screen / scale), {glm::mat2(scale), screen / 2.f}};
}

// The canvas's full width spans `metres` before the owner's own scale applies: a width of 1000
// over 2 metres makes each unit 0.002.
Mat4 Canvas::WorldMatrix() const { return glm::scale(Owner().WorldMatrix(), Vec3(metres / size.x)); }

const Camera* Canvas::Viewer() const { return camera ? camera.Get() : Camera::Main(); }

std::optional<Vec2> Canvas::Project(Vec2 point) const {
    if (!IsInWorld()) return point;
    const Camera* viewer = Viewer();
    if (!viewer) return std::nullopt;
    const Vec3 seen = viewer->WorldToScreenPoint(WorldMatrix() * Vec4(point, 0, 1));
    return seen.z > 0 ? std::optional(Vec2(seen)) : std::nullopt;
}

std::optional<Vec2> Canvas::Unproject(Vec2 screenPoint) const {
    if (!IsInWorld()) return screenPoint;
    const Camera* viewer = Viewer();
    if (!viewer) return std::nullopt;
    const Ray ray = viewer->ScreenPointToRay(screenPoint);
    const Mat4 toCanvas = glm::inverse(WorldMatrix());
    // The 0 keeps the canvas's position out of the direction; the 1 applies it to the origin.
    const Ray local{toCanvas * Vec4(ray.origin, 1), toCanvas * Vec4(ray.direction, 0)};
    // The front is the side of negative z. Rays from behind or parallel to the canvas are refused,
    // which also rules out a division by 0.
    const bool facesIt = local.origin.z < 0 && local.direction.z > 0;
    return facesIt ? std::optional(Vec2(local.At(-local.origin.z / local.direction.z))) : std::nullopt;
}

bool Canvas::IsWithinReach(Vec2 point) const {
    if (!IsInWorld()) return true;
    const Camera* viewer = Viewer();
    // A camera that does not draw the canvas's layer cannot reach it either.
    if (!viewer || !viewer->cullingMask.Has(Owner().GetLayer())) return false;
    const Vec3 eye = viewer->Owner().Position(), way = Vec3(WorldMatrix() * Vec4(point, 0, 1)) - eye;
    const float distance = Length(way);
    if (distance > reach) return false;
    // The ray stops short of the canvas by kCasing: at a distance of 2 it tests the first 1.85.
    // Nearer than kCasing no length would be left to test.
    return distance <= kCasing ||
           !Physics::Raycast(eye, way, distance - kCasing, Physics::kDefaultLayers, Triggers::Ignore);
}

float Canvas::Depth() const {
    const Camera* viewer = Viewer();
    // Without a viewer the canvas counts as infinitely far.
    return viewer ? Distance(viewer->Owner().Position(), Owner().Position()) : kInfinity;
}

}  // namespace tiptoe
