/*
 * Turns an object's pose and the lens settings into matrices, and converts between viewport points
 * and the world. `HalfExtent` is the shared base of the projection, the rays and the point
 * conversions, so they agree with one another, mirrored or not. Enabled cameras enter the running
 * list that `Main` searches.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Device.h"
#include "engine/render/Running.h"

namespace tiptoe {

void Camera::Describe(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView).Field("orthographicSize", &Camera::orthographicSize);
    type.Field("nearClip", &Camera::nearClip).Field("farClip", &Camera::farClip);
    type.Field("depth", &Camera::depth).Field("cullingMask", &Camera::cullingMask);
    type.Field("background", &Camera::background).Field("backgroundColor", &Camera::backgroundColor);
    type.Field("mirrored", &Camera::mirrored).Field("targetTexture", &Camera::targetTexture);
}

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : Running<Camera>::All()) {
        // The tag wins at once, even for a camera that draws to a texture; only the fallback must
        // draw to the screen.
        if (camera->Owner().HasTag("MainCamera")) return camera;
        if (!first && !camera->targetTexture) first = camera;
    }
    return first;
}

void Camera::OnEnable() { Running<Camera>::Add(this); }

void Camera::OnDisable() { Running<Camera>::Remove(this); }

Vec2 Camera::PixelSize() const {
    const Vec2 size =
        targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : Device::Current().ScreenSize();
    // At least one pixel each way, because the aspect and `ScreenPointToRay` divide by this.
    return glm::max(size, Vec2(1));
}

Mat4 Camera::ViewMatrix() const {
    // The inverse of the pose: the position is taken off first, then the rotation undone. The
    // object's scale plays no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

Vec2 Camera::HalfExtent(float aspect) const {
    // At 60 degrees this is tan(30°) = 0.577; an aspect of 2 then gives a half width of 1.155,
    // negative when mirrored.
    const float height = orthographicSize > 0 ? orthographicSize : std::tan(Radians(fieldOfView) / 2);
    return {height * (mirrored ? -aspect : aspect), height};
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    const Vec2 half = HalfExtent(aspect);
    if (orthographicSize > 0) return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    Mat4 projection = glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearClip, farClip);
    // glm would give the same number without the sign; replacing it is what mirrors the
    // perspective picture.
    projection[0][0] = 1 / half.x;
    return projection;
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const Vec2 offset = (point * 2.f - 1.f) * HalfExtent(Aspect());
    const Object& eye = Owner();
    // Without perspective the rays are parallel, and the point shifts their start instead of their
    // direction.
    if (orthographicSize > 0) return {eye.Position() + eye.DirectionToWorld({offset, 0}), eye.Forward()};
    return {eye.Position(), eye.DirectionToWorld(glm::normalize(Vec3(offset, 1)))};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 local = Owner().DirectionToLocal(point - Owner().Position());
    // Perspective divides by depth: with a half height of 1, a point 1 up and 2 ahead lands at 1 /
    // 2 / 2 + 0.5 = 0.75. A depth of 0 is replaced by 1 to avoid dividing by zero.
    const float spread = orthographicSize > 0 || local.z == 0 ? 1 : local.z;
    return {Vec2(local) / (HalfExtent(Aspect()) * spread) / 2.f + 0.5f, local.z};
}

bool Camera::HasInView(Vec3 point) const {
    const Vec3 seen = WorldToViewportPoint(point);
    // Behind the camera the negative depth flips x and y back into range, so z must be tested too.
    // The clip distances are not considered.
    return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
}

}  // namespace tiptoe
