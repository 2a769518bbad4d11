#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

class Collider;
class Interactable;
class Renderer;

/// Base of what is one way while a light switch is on and another while it is off.
class SwitchFollower : public Component {
public:
    static void Describe(Type<SwitchFollower>& type);

    void OnEnable() override;
    void OnStart() override { Apply(darkOnStart); }
    void OnDisable() override;

    void SwitchToDark() { Apply(true); }
    void SwitchToLight() { Apply(false); }

protected:
    virtual void Apply(bool dark) = 0;

    Ref<Interactable> lightToggle;

private:
    bool darkOnStart = false;
    /// The switch that it subscribed to, which `lightToggle` may no longer be.
    Ref<Interactable> followed;
};

/// Turns the trigger beside it, a place to hide in, on while the light is off.
class DarkController : public SwitchFollower {
public:
    static void Describe(Type<DarkController>& type);
    void OnCreate() override;

private:
    void Apply(bool dark) override;

    bool invert = false;
    Ref<Collider> toDarkCollider;
};

/// Base of what gives renderers one material in the light and another in the dark.
class MaterialFollower : public SwitchFollower {
public:
    static void Describe(Type<MaterialFollower>& type);

    void OnEnable() override;
    void OnStart() override;

    // None of these shows before the next switch.
    void SetNewLightToggle(Ref<Interactable> toggle) { lightToggle = toggle; }
    void SetNewLightMaterial(Asset<Material> material) { lightMaterial = std::move(material); }
    void SetNewDarkMaterial(Asset<Material> material) { darkMaterial = std::move(material); }

protected:
    /// Passes over the renderers that are gone or have no such slot.
    void Dress(const List<Ref<Renderer>>& renderers, int slot, bool dark) const;

    List<Ref<Renderer>> meshRenderers;

private:
    void CatchUpWithSwitch();

    bool checkStateToggleOnEnable = false;
    Asset<Material> lightMaterial, darkMaterial;
};

/// Swaps the first material.
class FrenselController : public MaterialFollower {
public:
    static void Describe(Type<FrenselController>& type);

private:
    void Apply(bool dark) override;

    List<Ref<Renderer>> skinnedMeshRenderers;
};

/// Swaps the material of a chosen slot.
class FrenselControllerWithIndex : public MaterialFollower {
public:
    static void Describe(Type<FrenselControllerWithIndex>& type);

private:
    void Apply(bool dark) override { Dress(meshRenderers, materialIndex, dark); }

    int materialIndex = 0;
};

/// A look for each pairing of lamp on or off with day or night.
class MirrorSwitch : public Component {
public:
    static void Describe(Type<MirrorSwitch>& type);
    void OnStart() override { UpdateMaterial(); }

    void ToggleSwitchLightState(bool on);
    void ToggleNight(bool on);

private:
    void UpdateMaterial();

    Asset<Material> lightOnDayMaterial, lightOffDayMaterial, lightOnNightMaterial, lightOffNightMaterial;
    List<Ref<Renderer>> meshRenderers;
    bool isLightOn = false, isNight = false;
};

/// Tells when light begins or ceases to fall through a doorway, and whether the door or the switch did it.
class LightMapEnterenceController : public Component {
public:
    static void Describe(Type<LightMapEnterenceController>& type);

    void OnEnable() override;
    void OnDisable() override;

    void UpdateStateLightMapToggle();
    void UpdateStateLightMapDoor();

private:
    Ref<Interactable> lightToggle, door;
    EventList onDoorOpened, onDoorClosed, onToggleOn, onToggleOff;
};

}  // namespace tiptoe
