#pragma once

#include "engine/render/Environment.h"

namespace tiptoe {

class ParticleSystem;

/// Sets the scene's fog on demand.
class ChangeAmbientFog : public Component {
public:
    static void Describe(Type<ChangeAmbientFog>& type);
    void OnStart() override;

    void SetNewAmbientFogColor() { Environment::Current().fogColor = ambientFogColor; }
    void SetDefaultAmbientFogColor() { Environment::Current().fogColor = defaultFogColor; }
    void SetAmbientFogStartDistance(float value) { Environment::Current().fogStart = value; }
    void SetAmbientFogEndDistance(float value) { Environment::Current().fogEnd = value; }

private:
    bool invokeOnStart = false;
    Color ambientFogColor, defaultFogColor;
};

/// Sets the scene's ambient light on demand.
class ChangeAmbientLight : public Component {
public:
    static void Describe(Type<ChangeAmbientLight>& type);
    void OnStart() override;

    void ChangeChangeAmbientColor() { Environment::Current().ambientLight = ambientLightColor; }

private:
    bool invokeOnStart = false;
    Color ambientLightColor;
};

/// Switches the scene between two skies.
class ChangeSkybox : public Component {
public:
    static void Describe(Type<ChangeSkybox>& type);

    void SetNewMatrial() { Environment::Current().sky = newMaterial; }
    void SetDefaultMatrial() { Environment::Current().sky = defaultMaterial; }

private:
    Asset<Sky> defaultMaterial, newMaterial;
};

/// Murk in place of the scene's fog, and no snow, while the player's head is under water.
class UnderWaterEffect : public Component {
public:
    static void Describe(Type<UnderWaterEffect>& type);

    void ToggleUnderWaterEffect(bool on);
    void ToggleSnow(bool isEnabled);

private:
    Color underWaterDayFogColor, underWaterNightFogColor, defaultFogColor;
    float underWaterDayStartFog = 1, underWaterDayEndFog = 100;
    float underWaterNightStartFog = 1, underWaterNightEndFog = 100;
    float defaultStartFog = 0, defaultEndFog = 0;
    Ref<ParticleSystem> snow;
    bool isUnderWater = false;
};

}  // namespace tiptoe
