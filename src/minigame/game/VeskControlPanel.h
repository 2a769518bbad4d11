#pragma once

#include "core/gameflow/FP_Mode.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class AudioSource;
class CharacterController;
class Controller_Animation;
class Image;
class InputField;
class Slider;
class Text;
class Toggle;
class Translator;
class VeskFP_Control;
class VeskInteractable;
class Zozev;

/// The lift: a clip with a sound up and a sound down, each of which starts where the lift is on its way.
class VeskLiftController : public Component {
public:
    static void Describe(Type<VeskLiftController>& type);

    void LiftUp();
    void LiftDown();
    /// Sent up last, rather than down.
    bool IsUp() const { return isUp; }
    /// How far up its clip the lift is, 0 to 1.
    float Travel() const;

    Ref<Controller_Animation> controller_Animation;
    Ref<AudioSource> audioSource;
    Asset<AudioClip> liftUp, liftDown;
    float trackLength = 0;

private:
    /// Plays the clip from that share of its length.
    void PlayFrom(const Asset<AudioClip>& clip, float share);

    bool isUp = false;
};

/// The console in the computer's game: a login by code, a bell after wrong codes, a door and the lift.
class VeskControlPanel : public Component {
public:
    static constexpr int kFailsBeforeBell = 3;
    static constexpr float kBellGap = 20, kNoiseGap = 30;

    static void Describe(Type<VeskControlPanel>& type);

    void OnEnable() override;

    void EnterCorrentCode();
    void EnterFailCode();
    void OpenDoor();
    void CloseDoor();
    void LiftUp();
    void Reset();
    /// The console stays logged in, and Zozev takes the lift after his angry outburst.
    bool IsCodeRemembered() const;

    Ref<Zozev> zozev;
    Ref<Translator> translator;
    Ref<Object> panelLogin, panelHome;
    Ref<Text> consoleText;
    Ref<InputField> code;
    Ref<VeskInteractable> bell, door, power;
    Ref<VeskLiftController> elevator;
    Ref<Toggle> saveCodeToggle;
    Color failColor, correctColor;
    int countFailAmpties = 0;
    float lastTimeFailCode = 0, lastTimeMadeBigNoise = 0;

private:
    void ShowLine(std::string_view line, bool correct);
    void ShowLogin(bool login);
};

/// On Vuvi: the record of the game's endings, and the house's developer modes behind a hidden panel, which a code of
/// nine digits unlocks. The code is a setting; with none, nothing unlocks.
class VeskFP_Mode final : public FP_ModeBase {
public:
    static void Describe(Type<VeskFP_Mode>& type);

    void OnStart() override;
    void OnUpdate() override;

    void EnterDigit(int digit);
    void ResetAttempt() { input.clear(); }
    /// "Gate", "Roof" or "Door".
    void EndComplite(std::string_view endName);
    void OnTimeScaleSliderValueChanged();
    void LoadEndCompletion();
    void SaveEndCompletion() const;

    bool isUpdateEnabled = false;
    bool endGateComplite = false, endRoofComplite = false, endDoorComplite = false;
    float gameTimeScale = 1;
    Ref<Slider> timeScaleSlider;
    List<int> code;
    List<int> input;
    Ref<Image> buttonFpMode, buttonFlyMode, buttonNoclipMode;
    Color activatedColorFpMode, activatedColorFlyMode, activatedColorNoclipMode;

protected:
    void OnModesChanged() override;

private:
    void ToggleActivateFPMode();
    /// The developer keys work only while the game is played.
    bool IsInPlay() const;

    Color defaultColorFpMode, defaultColorFlyMode, defaultColorNoclipMode;
};

}  // namespace tiptoe
