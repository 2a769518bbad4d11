#pragma once

#include "core/interactions/TaskGuide.h"
#include "engine/scene/EventList.h"
#include "engine/time/Tween.h"

namespace tiptoe {

class Collider;
class HintManagerV2;
class Interactable;
class Outline;
class TweenPlayer;
class UiManager;

/// Practice leads the player through the house one task at a time: a marker, the path line and a panel with the task.
class HintForEasyMode : public TaskGuide {
public:
    static void Describe(Type<HintForEasyMode>& type);
    static inline Ref<HintForEasyMode> instance;

    void OnCreate() override;
    void OnCheckContent() override;

    /// When a game starts: hides what Practice does not need, then shows the first task.
    void StartMakingEasyModeHint();
    void SetNewHint();
    void IndexIncreaser() override;
    void ShowNextHint();
    /// The guide button: the current task once more.
    void JustOpenPanel();
    /// For designers: the task objects and their markers, from the first layout's hints.
    void FillUptheList();
    void GetHuds();
    void DisbaAllUncessary() {}

    int IndexgoinOn = 0;
    List<std::string> Hints;
    List<Ref<Object>> AllInteractables, allHuds;
    Ref<Object> ButtonHint;

private:
    Sequence PrepareLater();
    Sequence CloseLater();
    Sequence HideLater();
    void OpenPanel(std::string_view text);
    void SwitchColliders(int upTo);
    void SwitchMarkers(int shown);

    Ref<UiManager> UiManagers;
    Ref<HintManagerV2> hintV2;
    Ref<TweenPlayer> Animation;
    List<Ref<Object>> ObjectsThatArenot_Needed;
    SequenceSlot preparing, disablingThingsCoroutine, endingCoroutine;
};

/// Beside an interactable: tells the guide what the player has picked up, and small helpers for scene events.
class UnlockHelperEasyMode : public Component, public IUnlockHelper {
public:
    static void Describe(Type<UnlockHelperEasyMode>& type);

    /// The guide is active.
    static bool Allow();
    void SetGuideFlag(TaskGuide::Flag flag, bool value) override;

    void Picked(bool status) { SetGuideFlag(&TaskGuide::foundKey, status); }
    void hasBulb(bool status) { SetGuideFlag(&TaskGuide::hasBulb, status); }
    void hasHammer(bool status) { SetGuideFlag(&TaskGuide::hasHammer, status); }
    void hasBugSpray(bool status) { SetGuideFlag(&TaskGuide::hasBugSpray, status); }
    void hasCarKEy(bool status) { SetGuideFlag(&TaskGuide::hasCarKEy, status); }
    void hasscrewDriver(bool status) { SetGuideFlag(&TaskGuide::hasScrewDriver, status); }
    void hasNailpuller(bool status) { SetGuideFlag(&TaskGuide::hasNailpuller, status); }
    void PickedNails(bool status) { SetGuideFlag(&TaskGuide::hasNails, status); }
    void HasMeat(bool status) { SetGuideFlag(&TaskGuide::hasmeat, status); }
    void InteractAuto(Interactable& Interact);
    void DisableCollider(Collider& Col);
    void DiableHud(Object& Obj);

private:
    /// Logs whether the guide listens, and says whether to go on.
    static bool Announce();
};

/// Moves the guide on when this object is switched on at its task.
class IndexIncreasingManually : public Component {
public:
    static void Describe(Type<IndexIncreasingManually>& type);
    void OnEnable() override;

    int Index = 0;
};

/// Makes a bell big and blinking in Practice, so that it is found.
class EasyModeBellSizer : public Component {
public:
    static void Describe(Type<EasyModeBellSizer>& type);
    void OnCreate() override;
    void OnDestroy() override { TweenKiller(); }
    void TweenKiller();

    float time = 1;

private:
    void Blink(bool on);

    Vec3 Position{};
    Ref<Outline> Outliner;
    Tween Tweening;
};

/// Scene events on enabling and disabling, outside Practice only.
class EasyModeDetectionEventTriggers : public Component {
public:
    static void Describe(Type<EasyModeDetectionEventTriggers>& type);
    void OnEnable() override;
    void OnDisable() override;

private:
    EventList OnEnableEvent, OnDisableEvent;
};

}  // namespace tiptoe
