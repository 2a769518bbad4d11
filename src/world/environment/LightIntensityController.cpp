/*
 * Sets a light's intensity each frame from its distance to a camera. The camera and the light are
 * looked up once at start, and the update does nothing if either is missing.
 */
#include "world/environment/LightIntensityController.h"

#include "core/gameflow/GameFlow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace tiptoe {

void LightIntensityController::Describe(Type<LightIntensityController>& type) {
    using T = LightIntensityController;
    type.Field("minIntensity", &T::minIntensity).Field("maxIntensity", &T::maxIntensity);
    type.Field("maxDistance", &T::maxDistance);
}

void LightIntensityController::OnStart() {
    // The player's own camera, which is not running yet while the house's title shows.
    if (GameFlow::instance && GameFlow::instance->cameraController)
        playerCamera = GameFlow::instance->cameraController->Get<Camera>();
    // Without a game flow or its camera, the scene's main camera stands in.
    if (!playerCamera) playerCamera = Camera::Main();
    pointLight = Owner().Get<Light>();
}

void LightIntensityController::OnUpdate() {
    if (!playerCamera || !pointLight) return;
    const float distance = glm::distance(playerCamera->Owner().Position(), Owner().Position());
    // The range is given from far to near, so a shorter distance gives a larger share. With the
    // defaults, a distance of 2.5 gives 0.75 and an intensity of 0.775.
    pointLight->intensity = Lerp(minIntensity, maxIntensity, InverseLerp(maxDistance, 0, distance));
}

}  // namespace tiptoe
