#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class BoxCollider;
class Renderer;

/// The light measured at a point.
struct LightProbe {
    static void Describe(Type<LightProbe>& type);

    Vec3 position{0};
    Color color;
};

/// One way in which the house can be lit.
struct LightMapState {
    static void Describe(Type<LightMapState>& type);

    std::string name;
    Asset<Texture> lightMap;
    bool createDuplicate = false;
    List<LightProbe> lightProbes;
};

/// The scene's lighting states and probes. It only holds them: RoomLighting lights the rooms.
class LightMap : public Component {
public:
    static void Describe(Type<LightMap>& type);

    List<LightMapState> lightMapStates;
    int currentStateIndex = 0;
    List<Asset<Texture>> LightMapsData;
    List<LightProbe> probes_Current;
};

/// Switches a room between its lighting states, and its lamps' glow with them.
class LightMapStateToggle : public Component {
public:
    static constexpr int kLit = 1;

    static void Describe(Type<LightMapStateToggle>& type);
    void OnCreate() override;

    void ChangeLightState(int indexState);
    void UpdateState() { ChangeLightState(currentIndexState); }

    void AddProbesInZone();
    void ClearProbesInZone();
    void ClearAllProbes() { linkedLightProbes.clear(); }

    List<int> linkedLightProbes;

private:
    int ProbeCount() const;
    bool IsProbeInZone(int index) const;

    List<Ref<Renderer>> bakedMeshRenderers, MyRednerers;
    List<Ref<BoxCollider>> boxZones;
    Ref<LightMap> lightMap;
    int currentIndexState = 0;
};

/// Where a moving thing stands in a lighting set-up.
struct DynamicObjectsData {
    static void Describe(Type<DynamicObjectsData>& type);

    Ref<Object> dynamicObject;
    Vec3 setPosition{0}, setRotation{0};
};

/// How the scene is arranged for a lighting set-up.
struct BakeLightMapData {
    static void Describe(Type<BakeLightMapData>& type);

    std::string name;
    Color ambinetColor;
    List<Ref<Object>> enableObjects, disableObjects;
    List<DynamicObjectsData> dynamicObjects;
};

/// A scene's record of its lighting set-ups.
class BakeLightMap : public Component {
public:
    static void Describe(Type<BakeLightMap>& type);

    List<BakeLightMapData> bakeLightMapSettings;
};

}  // namespace tiptoe
