#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class Camera;
class Light;

/// Brightens the light beside it as the player's camera comes near.
class LightIntensityController : public Component {
public:
    static void Describe(Type<LightIntensityController>& type);

    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<Camera> playerCamera;
    Ref<Light> pointLight;
    float minIntensity = 0.1f, maxIntensity = 1;
    /// From here on the light is at its dimmest.
    float maxDistance = 10;
};

}  // namespace tiptoe
