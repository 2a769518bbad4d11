#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

/// Drops a copy of one of its items at a point.
class SpawnItems : public Component {
public:
    static void Describe(Type<SpawnItems>& type);

    void SpawnItemAtIndex(int index);

private:
    Ref<Object> pointSpawn;
    List<Ref<Object>> items;
    std::string itemsLayerName = "Items";
};

/// Makes a copy of its template unless something with the template's tag is already about.
class SpawnPrefab : public Component {
public:
    static void Describe(Type<SpawnPrefab>& type);

    void Spawn();

private:
    Ref<Object> prefab;
    Vec3 position;
    Quat rotation;
};

/// Refills an empty holder with a copy of its template.
class SpawnPrefabChildren : public Component {
public:
    static void Describe(Type<SpawnPrefabChildren>& type);

    void Spawn();
    void SetEnable(bool on) { enable = on; }

private:
    Ref<Object> prefab, parent;
    Vec3 localPosition;
    Quat rotation;
    bool enable = false;
};

class Destroy_Object : public Component {
public:
    static void Describe(Type<Destroy_Object>& type);

    void OnStart() override;
    void DestroyObject() { CallLater("Destroy", timer); }

private:
    float timer = 3;
    bool destroyOnStart = true;
};

/// Shows and hides everything below it that has a mesh.
class ObjectController : public Component {
public:
    static void Describe(Type<ObjectController>& type);

    void OnStart() override;
    void ToggleObjects(bool on);

private:
    List<Ref<Object>> objectsToToggle;
    bool DisableOnStart = true;
};

}  // namespace tiptoe
