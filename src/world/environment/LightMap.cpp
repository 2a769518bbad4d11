/*
 * Describes the light map data to the engine and switches a group of renderers between baked
 * states. LightMapStateToggle finds the scene's LightMap when created and works with its current
 * probes by index; the zone calls fill or thin out the list of linked indices by testing each
 * probe's position against the boxes.
 */
#include "world/environment/LightMap.h"

#include "engine/physics/Colliders.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Find.h"

namespace tiptoe {

void LightProbe::Describe(Type<LightProbe>& type) {
    type.Field("position", &LightProbe::position).Field("color", &LightProbe::color);
}

void LightMapState::Describe(Type<LightMapState>& type) {
    using T = LightMapState;
    type.Field("name", &T::name).Field("lightMap", &T::lightMap);
    type.Field("createDuplicate", &T::createDuplicate).Field("lightProbes", &T::lightProbes);
}

void LightMap::Describe(Type<LightMap>& type) {
    using T = LightMap;
    type.Field("lightMapStates", &T::lightMapStates).Field("currentStateIndex", &T::currentStateIndex);
    type.Field("LightMapsData", &T::LightMapsData).Field("probes_Current", &T::probes_Current);
}

void LightMapStateToggle::Describe(Type<LightMapStateToggle>& type) {
    using T = LightMapStateToggle;
    type.Field("bakedMeshRenderers", &T::bakedMeshRenderers).Field("MyRednerers", &T::MyRednerers);
    type.Field("linkedLightProbes", &T::linkedLightProbes).Field("boxZones", &T::boxZones);
    type.Field("currentIndexState", &T::currentIndexState);
    type.Operation("ChangeLightState", &T::ChangeLightState).Operation("UpdateState", &T::UpdateState);
    type.Operation("AddProbesInZone", &T::AddProbesInZone).Operation("ClearProbesInZone", &T::ClearProbesInZone);
    type.Operation("ClearAllProbes", &T::ClearAllProbes);
}

void LightMapStateToggle::OnCreate() { lightMap = Find<LightMap>(); }

void LightMapStateToggle::ChangeLightState(int indexState) {
    // The state number serves directly as the light map index and is not checked here, so callers
    // must pass one that exists.
    for (const auto& renderer : bakedMeshRenderers) renderer->lightMapIndex = indexState;
    currentIndexState = indexState;
    // The second group glows in the lit state alone; any other state turns its emission off.
    for (const auto& renderer : MyRednerers) renderer->emission = indexState == kLit;
}

void LightMapStateToggle::AddProbesInZone() {
    // With no zones the list stays as it is, so links set by other means survive. With zones it is
    // rebuilt from scratch.
    if (boxZones.empty()) return;
    linkedLightProbes.clear();
    // Going probe by probe enters an index once, even where zones overlap.
    for (int index = 0; index < ProbeCount(); ++index) {
        if (IsProbeInZone(index)) linkedLightProbes.push_back(index);
    }
}

void LightMapStateToggle::ClearProbesInZone() {
    // If the list is 2, 5, 7 and the zones now hold only probe 5, then 2 and 7 remain. Indices
    // outside the probe list count as outside the zones and stay too.
    std::erase_if(linkedLightProbes, [this](int index) { return IsProbeInZone(index); });
}

// Without a LightMap there are no probes, so the loops and range checks that use this count need
// no test of their own.
int LightMapStateToggle::ProbeCount() const { return lightMap ? static_cast<int>(lightMap->probes_Current.size()) : 0; }

bool LightMapStateToggle::IsProbeInZone(int index) const {
    // The linked indices are a described field and may not fit the current probes, so each is
    // checked before it is used.
    if (index < 0 || index >= ProbeCount()) return false;
    const Vec3 position = lightMap->probes_Current[index].position;
    // Lying in one of the zones is enough.
    return std::ranges::any_of(boxZones, [&](const auto& zone) { return zone->WorldBounds().Contains(position); });
}

void DynamicObjectsData::Describe(Type<DynamicObjectsData>& type) {
    using T = DynamicObjectsData;
    type.Field("dynamicObject", &T::dynamicObject);
    type.Field("setPosition", &T::setPosition).Field("setRotation", &T::setRotation);
}

void BakeLightMapData::Describe(Type<BakeLightMapData>& type) {
    using T = BakeLightMapData;
    type.Field("name", &T::name).Field("ambinetColor", &T::ambinetColor).Field("dynamicObjects", &T::dynamicObjects);
    type.Field("enableObjects", &T::enableObjects).Field("disableObjects", &T::disableObjects);
}

void BakeLightMap::Describe(Type<BakeLightMap>& type) {
    type.Field("bakeLightMapSettings", &BakeLightMap::bakeLightMapSettings);
}

}  // namespace tiptoe
