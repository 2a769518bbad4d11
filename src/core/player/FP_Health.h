#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

/// The player's breath under water, and his drowning. Running out of air does nothing by itself: the deep water calls
/// `Died`.
class FP_Health : public Component {
public:
    static void Describe(Type<FP_Health>& type);

    void OnStart() override { currentAirReserve = maxAirReserve; }
    void OnUpdate() override;

    void UnderWater(bool isOn) { underWaterIsOn = isOn; }
    void Bubbles(bool isOn) { bubbles->SetActive(isOn); }
    /// Lets the camera sink to the bottom, and then shows the ending.
    void Died();
    void DeadScreenInvoke();

    bool FP_HealthIsOn = true;
    bool isDied = false;

private:
    /// In seconds.
    float maxAirReserve = 20, currentAirReserve = 0;
    bool underWaterIsOn = false;
    Ref<Object> bubbles;
    /// Carries a collider that is switched off, and a kinematic body.
    Ref<Object> fpCamera;
};

}  // namespace tiptoe
