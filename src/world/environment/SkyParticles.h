#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class ParticleSystem;

/// Fits the snowfall beside it to a graphics level, from 0, the lightest, to 3.
class DynamicSnow : public Component {
public:
    static void Describe(Type<DynamicSnow>& type);

    void SetGraphicsLevel(int level);

    int graphicsLevel = 0;
};

/// Sets off a few of its fireworks every now and then.
class ManagerFireworks : public Component {
public:
    static void Describe(Type<ManagerFireworks>& type);

    void ToggleFireworks(bool enable);
    void ManageParticles();

private:
    void StopAll();

    List<Ref<ParticleSystem>> particles;
    int minActiveParticles = 1, maxActiveParticles = 5;
    float minInterval = 1, maxInterval = 3;
    bool isRunning = true;
};

}  // namespace tiptoe
