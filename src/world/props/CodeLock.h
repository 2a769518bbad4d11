#pragma once

#include "core/localisation/Translator.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/ui/SpriteRenderer.h"

namespace tiptoe {

class ClipPlayer;
class InputField;
class Text;

/// Draws a code without zeros and shows it as one picture for each digit.
class GenerateSpriteCode : public Component {
public:
    static void Describe(Type<GenerateSpriteCode>& type);

    void OnCreate() override;

    int PinCode = 0;

private:
    List<Asset<Sprite>> spriteArray;
    List<Ref<SpriteRenderer>> renderArray;
};

/// A PIN lock. One with a `saveName` keeps its code from game to game.
class CodeLock : public Component {
public:
    static void Describe(Type<CodeLock>& type);

    void OnStart() override;

    void AddNumberToPassword(std::string_view number);
    void DeleteLastNumber();
    void ClearAll();
    void CheckPassword();
    void SkipPassword() { OnCorrectPasswordSkip.Invoke(); }

private:
    void ChoosePassword();

    std::string saveName, password;
    Ref<InputField> passwordField;
    Ref<GenerateSpriteCode> GenerateCode;
    EventList OnCorrectPassword, OnCorrectPasswordSkip, OnIncorrectPassword;
    Ref<Text> codeText, debugCodeText, Password_Hint;
    /// Shows `Password_Hint`.
    bool Allow = false;
};

/// Flashes a lock's empty field after a wrong entry. Its two texts are phrases.
class PlaceholderAnimation : public LocalizationBehaviour {
public:
    static void Describe(Type<PlaceholderAnimation>& type);

    void OnCheckContent() override;

    void Error();
    void PinCode();

private:
    Ref<ClipPlayer> _animation;
    Ref<Text> _text;
    Color defaultColor, errorColor;
    std::string defaultText, errorText;
};

}  // namespace tiptoe
