#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

class Button;
class ClipPlayer;
class GameFlow;

/// Spotlights one control until the player uses it: the others are switched off meanwhile.
class Toturial : public Component {
public:
    static void Describe(Type<Toturial>& type);

    void OnEnable() override;
    void OnUpdate() override;

    void ShowToturial() { ToturialSystem(); }
    void ShowToturial(float delay) { CallLater("ToturialSystem", delay); }
    void ToturialSystem();
    void StopToturial();
    void controlsStatus(bool val);

    bool ShowingToturial = false;

private:
    void AxisInputCheck();
    void KeyInputCheck();
    void ManualBtnChk();

    Ref<Object> toturialObject;
    std::string AxisInput;
    Key ButtonInput = Key::None;
    Ref<Object> DefaultParent, ToturialParent, parent;
    Ref<Button> ManualBtn;
    List<Ref<Object>> OtherControls;
    EventList OnEventDone, OnEnableEvent;
    int IndexOrderNo = 0;
    bool MakeParent = false;
};

/// On phones, points at the hint button until the player has used a free hint once.
class TutorialsManager : public Component {
public:
    static void Describe(Type<TutorialsManager>& type);

    void StartHintTutorial();
    void StartHintTutorialCoroutine(float waitTime);
    void ToggleShowHintTutorial(bool on);

private:
    Sequence WaitForHintButton(float waitTime);

    Ref<Object> hintTutorial, hintButton;
    Ref<ClipPlayer> hintAnimation;
    Ref<GameFlow> gameManager;
    SequenceSlot waiting;
};

}  // namespace tiptoe
