/*
 * Changes fog, ambient light and sky through the one Atmosphere that Environment::Current returns,
 * so the components here all write to shared state and the last write stands. Fog and light can be
 * applied at start or on call. The underwater effect also saves the fog it replaces and puts it
 * back on surfacing.
 */
#include "world/environment/AtmosphereChanges.h"

#include "core/settings/DifficultyLevel.h"
#include "engine/render/ParticleSystem.h"

namespace tiptoe {
namespace {

void SetFog(Color color, float start, float end) {
    Atmosphere& atmosphere = Environment::Current();
    atmosphere.fogColor = color;
    atmosphere.fogStart = start;
    atmosphere.fogEnd = end;
}

}  // namespace

void ChangeAmbientFog::Describe(Type<ChangeAmbientFog>& type) {
    using T = ChangeAmbientFog;
    type.Field("invokeOnStart", &T::invokeOnStart).Field("ambientFogColor", &T::ambientFogColor);
    type.Operation("SetNewAmbientFogColor", &T::SetNewAmbientFogColor);
    type.Operation("SetDefaultAmbientFogColor", &T::SetDefaultAmbientFogColor);
    type.Operation("SetAmbientFogStartDistance", &T::SetAmbientFogStartDistance);
    type.Operation("SetAmbientFogEndDistance", &T::SetAmbientFogEndDistance);
}

void ChangeAmbientFog::OnStart() {
    // The scene's own colour has to be read before the new one is applied, or
    // SetDefaultAmbientFogColor would bring back the new one.
    defaultFogColor = Environment::Current().fogColor;
    if (invokeOnStart) SetNewAmbientFogColor();
}

void ChangeAmbientLight::Describe(Type<ChangeAmbientLight>& type) {
    using T = ChangeAmbientLight;
    type.Field("invokeOnStart", &T::invokeOnStart).Field("ambientLightColor", &T::ambientLightColor);
    type.Operation("ChangeChangeAmbientColor", &T::ChangeChangeAmbientColor);
}

void ChangeAmbientLight::OnStart() {
    if (invokeOnStart) ChangeChangeAmbientColor();
}

void ChangeSkybox::Describe(Type<ChangeSkybox>& type) {
    using T = ChangeSkybox;
    type.Field("defaultMaterial", &T::defaultMaterial).Field("newMaterial", &T::newMaterial);
    type.Operation("SetNewMatrial", &T::SetNewMatrial).Operation("SetDefaultMatrial", &T::SetDefaultMatrial);
}

void UnderWaterEffect::Describe(Type<UnderWaterEffect>& type) {
    using T = UnderWaterEffect;
    type.Field("underWaterDayFogColor", &T::underWaterDayFogColor);
    type.Field("underWaterDayStartFog", &T::underWaterDayStartFog);
    type.Field("underWaterDayEndFog", &T::underWaterDayEndFog);
    type.Field("underWaterNightFogColor", &T::underWaterNightFogColor);
    type.Field("underWaterNightStartFog", &T::underWaterNightStartFog);
    type.Field("underWaterNightEndFog", &T::underWaterNightEndFog);
    type.Field("snow", &T::snow);
    type.Operation("ToggleUnderWaterEffect", &T::ToggleUnderWaterEffect).Operation("ToggleSnow", &T::ToggleSnow);
}

void UnderWaterEffect::ToggleUnderWaterEffect(bool on) {
    // The previous state tells a real dive or surfacing from a repeated call. For on, on, off the
    // fog is saved at the first call, left alone in memory at the second and restored at the
    // third.
    const bool wasUnderWater = std::exchange(isUnderWater, on);
    ToggleSnow(!on);
    if (!on) {
        // Without a dive before it, an off call has no saved fog; the distances would still be 0
        // and would overwrite the scene's.
        if (wasUnderWater) SetFog(defaultFogColor, defaultStartFog, defaultEndFog);
        return;
    }
    if (!wasUnderWater) {
        // This refers to the live atmosphere, so its values are copied out before SetFog below
        // changes them.
        const Atmosphere& above = Environment::Current();
        defaultFogColor = above.fogColor;
        defaultStartFog = above.fogStart;
        defaultEndFog = above.fogEnd;
    }
    // The choice is made on each on call, so a repeated one picks up a change between day and
    // night. Without a DifficultyLevel the day values apply.
    if (DifficultyLevel::Instance && DifficultyLevel::Instance->CurrentIsNight()) {
        SetFog(underWaterNightFogColor, underWaterNightStartFog, underWaterNightEndFog);
    } else {
        SetFog(underWaterDayFogColor, underWaterDayStartFog, underWaterDayEndFog);
    }
}

void UnderWaterEffect::ToggleSnow(bool isEnabled) {
    // A scene without snow gets a warning here, and the fog still changes, since
    // ToggleUnderWaterEffect carries on after this call.
    if (!snow) return Log::Warning("ParticleSystem (snow) is not assigned!");
    snow->visible = isEnabled;
}

}  // namespace tiptoe
