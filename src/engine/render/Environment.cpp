/*
 * Registers the fields of skies, environments and picture grading by name, and keeps enabled
 * components in running lists. `Current` picks the atmosphere in force from the environments'
 * list.
 */
#include "engine/render/Environment.h"

#include "engine/render/Running.h"

namespace tiptoe {

void Sky::Describe(Type<Sky>& type) {
    type.Field("zenith", &Sky::zenith).Field("horizon", &Sky::horizon).Field("stars", &Sky::stars);
    type.Field("clouds", &Sky::clouds).Field("cloudColor", &Sky::cloudColor);
    type.Field("sunHeight", &Sky::sunHeight).Field("sunHeading", &Sky::sunHeading).Field("sunColor", &Sky::sunColor);
    type.Field("skyLight", &Sky::skyLight).Field("groundLight", &Sky::groundLight);
}

void Environment::Describe(Type<Environment>& type) {
    // These fields are inherited from `Atmosphere`, which has no `Describe` of its own, so a field
    // added there must be registered here.
    type.Field("sky", &Environment::sky).Field("ambientLight", &Environment::ambientLight);
    type.Field("fogColor", &Environment::fogColor);
    type.Field("fogStart", &Environment::fogStart).Field("fogEnd", &Environment::fogEnd);
}

Atmosphere& Environment::Current() {
    const auto& all = Running<Environment>::All();
    // The result can be written to: a change lands in the last environment itself or, with none
    // enabled, in a default that the whole run shares.
    return all.empty() ? PerRun<Atmosphere>() : *all.back();
}

void Environment::OnEnable() { Running<Environment>::Add(this); }

void Environment::OnDisable() { Running<Environment>::Remove(this); }

void PostProcessVolume::Describe(Type<PostProcessVolume>& type) {
    using Volume = PostProcessVolume;
    type.Field("weight", &Volume::weight).Field("tint", &Volume::tint).Field("brightness", &Volume::brightness);
    type.Field("contrast", &Volume::contrast).Field("saturation", &Volume::saturation);
    type.Field("vignette", &Volume::vignette).Field("vignetteColor", &Volume::vignetteColor);
}

void PostProcessVolume::OnEnable() { Running<PostProcessVolume>::Add(this); }

// Must mirror `OnEnable`, or the list would keep a pointer to a volume no longer in use.
void PostProcessVolume::OnDisable() { Running<PostProcessVolume>::Remove(this); }

}  // namespace tiptoe
