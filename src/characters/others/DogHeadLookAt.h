#pragma once

#include "characters/framework/HeadLookAt.h"

namespace tiptoe {

/// Turns the dog's head after the player while he is near and in front of it.
class DogHeadLookAt : public AI_LookAt {
public:
    static void Describe(Type<DogHeadLookAt>& type);

    DogHeadLookAt() { isLooking = true; }

    void ToggleIsLooking(bool looking) { isLooking = looking; }

private:
    bool WantsToLook() override;
    void CheckIfTargetInSight();

    float sightAngle = 120, sightDistance = 10;
};

}  // namespace tiptoe
