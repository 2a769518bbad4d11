#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/scene/EventList.h"
#include "engine/time/Tween.h"

namespace tiptoe {

class Animator;
class Button;
class LenswayCameraShaker;
class StateDrivenCamera;
class VirtualCamera;
struct SceneLoad;

/// The stored choice of parent, 0 the father and 1 the mother; one that names no parent of `count` reads as 0.
int ChosenParent(int count);

/// The carousel before the prank scene: the arrows slide one parent out and the other in, and Select opens "Prank".
class ParentSelection : public Component {
public:
    static void Describe(Type<ParentSelection>& type);

    void OnStart() override;
    void OnCheckContent() override;

    void Next(Ref<Button> Btn);
    void Previous(Ref<Button> Btn);
    void Select();
    void Back();
    void RateUs();

    int IndexOfParent = 0;
    bool moving = false;

private:
    /// So many places on, the next parent coming in from the right or the left.
    void Step(Ref<Button> Btn, int ahead, bool fromRight);
    void SwitchParent(int newIndex, bool moveFromRight);

    List<Ref<Object>> Parents;
    Ref<Object> centerPoint, offscreenLeft, offscreenRight;
    Ref<Object> currentParent;
    Ref<Button> Button_Clicked;
};

/// Sets up the prank scene for the chosen parent, and offers its buttons.
class ParentAwaker : public Component {
public:
    static void Describe(Type<ParentAwaker>& type);
    static inline Ref<ParentAwaker> instance;

    void OnCreate() override;
    void OnStart() override;
    void OnCheckContent() override;

    void SelectMom();
    void SelectDad();
    void ChangeCharacterRuntime(int I);
    void Home();
    void GoBackToSelection();
    void RateUs();
    void MomDadButtons(bool state);
    void AdsCoins();
    void ClickingHaptics();
    void DoStopping(float Delay, bool state);
    /// Puts the parent back onto its spot a while later.
    Sequence CallByDelay(float Delay, bool state);

    Ref<Object> CurrentParent;

private:
    void EnableParents(int index);
    void ResetPositions();

    List<Ref<Object>> ParentAre;
    Ref<Animator> Anima;
    Ref<VirtualCamera> VCam;
    Ref<StateDrivenCamera> StateDriven;
    Ref<LenswayCameraShaker> ShakingQuality;
    List<Ref<Button>> ButtonsSelection;
};

/// On the parents' animators: half a second after its states begin and end, the parent stands on its spot again.
class BehaviourAnimation : public StateBehaviour {
public:
    static void Describe(Type<BehaviourAnimation>& type) { type.Base<StateBehaviour>(); }

    void OnStateEnter(Animator&) override { Settle(); }
    void OnStateExit(Animator&) override { Settle(); }

private:
    static void Settle();
};

namespace Prank {

/// Shows its object at start.
class CityActivator : public Component {
public:
    static void Describe(Type<CityActivator>& type);
    void OnStart() override;

    Ref<Object> city;
};

/// Fires its lists a while after it is enabled and after it starts, and at once when it is disabled.
class EventTriggers : public Component {
public:
    static void Describe(Type<EventTriggers>& type);

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { OnDisableEvent.Invoke(); }

    float OnEnableDelay = 0, OnStartDelay = 0;
    EventList OnEnableEvent, OnStartEvent, OnDisableEvent;

private:
    Sequence OnEnableRountine();
    Sequence StartRoutine();
};

/// Shows its cover while a scene loads in the background.
class Loading : public Component {
public:
    static void Describe(Type<Loading>& type);

    void LoadScene(std::string str);

    Ref<Object> LoadingUI;

private:
    Sequence LoadingScene(std::string str);

    std::shared_ptr<SceneLoad> operation;
};

}  // namespace Prank
}  // namespace tiptoe
