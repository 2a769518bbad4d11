#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

class AudioSource;
class ChangeColorMaterial;
class Interactable;
class Renderer;

/// A volume on top of the nightstand: loose things in it ride along.
class Nightstand : public Component, public TriggerListener {
public:
    static void Describe(Type<Nightstand>& type) { type.Field("nightstand", &Nightstand::nightstand); }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Ref<Object> nightstand;
};

/// The hiding places behind a pair of curtains.
class CurtainTriggerController : public Component {
public:
    static void Describe(Type<CurtainTriggerController>& type);

    void OnEnable() override;
    void OnDisable() override;

    void OnLeftTrigger(bool on) { Report(isInLeftTrigger = on); }
    void OnRightTrigger(bool on) { Report(isInRightTrigger = on); }

private:
    void Follow(Interactable& curtain, Ref<Object> volume);
    void Report(bool entered);

    Ref<Object> leftTrigger, rightTrigger;
    EventList onEnterTrigger, onExitTriggers;
    Ref<Interactable> leftCurtain, rightCurtain;
    bool isInLeftTrigger = false, isInRightTrigger = false;
};

/// Shades each half of a closet: A behind an open door, B beside one, C with both shut.
class ShadowClosetController : public Component {
public:
    static void Describe(Type<ShadowClosetController>& type);

    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateShadows();

    Ref<Interactable> doorLeft, doorRight;
    Ref<ChangeColorMaterial> shadowLeft, shadowRight;
};

/// The school book on the desk.
class TextBookController : public Component {
public:
    static void Describe(Type<TextBookController>& type);

    void SetOpenParameter(bool on);
    void ToggleSkinnedMeshRenderer(int toggle);

private:
    Ref<Renderer> skinnedMeshRenderer;
};

/// Spins a fan up and down, and its hum with it.
class FanController : public Component {
public:
    static void Describe(Type<FanController>& type);

    void OnStart() override;

    void StartChangingSpeed(float targetSpeed) { changeSpeedCoroutine.Restart(*this, ChangeSpeed(targetSpeed)); }
    void ChangeVolumeWithSpeed(float fanSpeed);

private:
    Sequence ChangeSpeed(float target);
    float VolumeAt(float speed) const { return defaultVolume * speed / maxFanSpeed; }

    Ref<AudioSource> source;
    SequenceSlot changeSpeedCoroutine;
    float defaultVolume = 0, maxFanSpeed = 1;
};

}  // namespace tiptoe
