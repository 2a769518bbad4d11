#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

class AudioSource;
class FP_Mode;
class InputField;
class LocalizationUtils;
class Text;

/// A command of the scene's own, run by typing its name or tapping its code.
struct TerminalInfo {
    static void Describe(Type<TerminalInfo>& type);

    std::string name;
    int digitalCode = 0;
    EventList onCodeMatch;
};

/// The console of the house computer.
class Terminal : public Component {
public:
    static void Describe(Type<Terminal>& type);

    /// Runs the line in the input field.
    void Enter();
    void InputCode(int digit) { currentInputCode += std::to_string(digit); }
    /// Runs the command whose code has been tapped, and starts a new code.
    void CheckCode();
    void ChangeDigitalCode(std::string_view commandName, int newCode);
    void ClearConsoleAndInput();

private:
    void Run(std::string_view line);
    // Each is true when the line was its command.
    bool TryChangeTimeScale(std::string_view line);
    bool TryChangePitch(std::string_view line);
    bool TryChangePitchMod(std::string_view line);
    bool TryChangeSize(std::string_view line);
    bool TrySwitchMode(std::string_view line);
    bool TryNamedCommand(std::string_view line);

    void SetDadPitch(float pitch);
    void SetMomPitch(float pitch);
    void SetZavaruPitch(float pitch);
    void SetVaviPitch(float pitch);
    void SetDogPitch(float pitch);
    void SetEveryPitch(float pitch);
    void ApplySlothMod();
    void ApplyChipmunkMod();

    int CountCompletedEndings() const;
    void LogEndingsStatus();
    std::string Translate(std::string_view key, std::string_view argument = {}) const;
    void AddToConsole(std::string_view message, Color color);

    List<TerminalInfo> commands;
    std::string currentInputCode;
    Ref<InputField> inputField;
    Ref<Text> console;
    int maxConsoleLines = 5;
    Color successColor{0, 1, 0, 1}, errorColor{1, 0, 0, 1};

    // Whoever is not in the scene is left out.
    Ref<AudioSource> dadMouth, momMouth, zavaruMouth, vaviMouth;
    List<Ref<AudioSource>> dogMouths;
    Ref<Object> momTransform, dadTransform;

    Ref<FP_Mode> fpMode;
    Ref<LocalizationUtils> localizationUtils;
};

}  // namespace tiptoe
