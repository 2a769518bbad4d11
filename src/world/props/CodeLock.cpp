/*
 * Settles the code of a PIN lock, edits the entry in its field and raises an event list for a
 * right or a wrong one. The row of pictures draws its digits in OnCreate and the lock reads their
 * number in OnStart, so the drawing has to come first. The settled code passes through Prefs,
 * where one stored earlier under the lock's name wins. The placeholder text works apart from this:
 * it shows an error, then returns to its default through a delayed call.
 */
#include "world/props/CodeLock.h"

#include "core/localisation/Localization.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/math/Random.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"

namespace tiptoe {
namespace {

/// A password of just this word has the drawn digits added to it.
constexpr std::string_view kMarkerWord = "Pelmark";
constexpr int kLowestCode = 1000, kHighestCode = 9999;
constexpr float kErrorSeconds = 0.5f;

}  // namespace

void GenerateSpriteCode::Describe(Type<GenerateSpriteCode>& type) {
    using T = GenerateSpriteCode;
    type.Field("spriteArray", &T::spriteArray).Field("renderArray", &T::renderArray).Field("PinCode", &T::PinCode);
}

void GenerateSpriteCode::OnCreate() {
    for (const Ref<SpriteRenderer>& picture : renderArray) {
        // The upper bound is exclusive: with ten sprites the draw gives 1 to 9, and the sprite at
        // index 0 never comes up.
        const int digit = Random::Range(1, static_cast<int>(spriteArray.size()));
        picture->sprite = spriteArray[digit];
        // Appends the digit on the right: from 0, draws of 3, 7 and 1 give 3, 37 and 371.
        PinCode = PinCode * 10 + digit;
    }
}

void CodeLock::Describe(Type<CodeLock>& type) {
    using T = CodeLock;
    type.Field("saveName", &T::saveName).Field("password", &T::password).Field("passwordField", &T::passwordField);
    type.Field("GenerateCode", &T::GenerateCode).Field("OnCorrectPassword", &T::OnCorrectPassword);
    type.Field("OnCorrectPasswordSkip", &T::OnCorrectPasswordSkip)
        .Field("OnIncorrectPassword", &T::OnIncorrectPassword);
    type.Field("codeText", &T::codeText).Field("debugCodeText", &T::debugCodeText);
    type.Field("Allow", &T::Allow).Field("Password_Hint", &T::Password_Hint);
    type.Operation("AddNumberToPassword", &T::AddNumberToPassword).Operation("DeleteLastNumber", &T::DeleteLastNumber);
    type.Operation("ClearAll", &T::ClearAll)
        .Operation("CheckPassword", &T::CheckPassword)
        .Operation("SkipPassword", &T::SkipPassword);
}

void CodeLock::OnStart() {
    // Has to come before the texts below, which show the settled password.
    ChoosePassword();
    if (Password_Hint) {
        Password_Hint->Owner().SetActive(Allow);
        Password_Hint->SetText("Password_Hint :" + password);
    }
    if (codeText) codeText->SetText(password);
    if (debugCodeText) debugCodeText->SetText(password);
}

void CodeLock::ChoosePassword() {
    if (password.empty())
        password = std::to_string(GenerateCode ? GenerateCode->PinCode : Random::Range(kLowestCode, kHighestCode + 1));
    // Needs GenerateCode to be set; a PinCode of 371 makes the password Pelmark371.
    if (password == kMarkerWord) password += std::to_string(GenerateCode->PinCode);
    const std::string key = saveName + "_password", stored = Prefs::GetString(key);
    // A stored code replaces even a password given as a field. A lock without a name keeps its own
    // choice.
    if (!stored.empty() && !saveName.empty()) password = stored;
    Prefs::SetString(key, password);
}

void CodeLock::AddNumberToPassword(std::string_view number) {
    const std::string& entry = passwordField->GetText();
    // Under a limit of 4, a fourth digit goes in at length 3 and a fifth is dropped at length 4.
    if (std::ssize(entry) < passwordField->characterLimit) passwordField->SetText(entry + std::string(number));
}

void CodeLock::DeleteLastNumber() {
    const std::string& entry = passwordField->GetText();
    if (!entry.empty()) passwordField->SetText(entry.substr(0, entry.size() - 1));
}

void CodeLock::ClearAll() { passwordField->SetText(""); }

void CodeLock::CheckPassword() {
    (passwordField->GetText() == password ? OnCorrectPassword : OnIncorrectPassword).Invoke();
}

void PlaceholderAnimation::Describe(Type<PlaceholderAnimation>& type) {
    using T = PlaceholderAnimation;
    type.Field("_animation", &T::_animation).Field("_text", &T::_text);
    type.Field("defaultColor", &T::defaultColor).Field("errorColor", &T::errorColor);
    type.Field("defaultText", &T::defaultText).Field("errorText", &T::errorText);
    type.Operation("Error", &T::Error).Operation("PinCode", &T::PinCode);
}

void PlaceholderAnimation::OnCheckContent() {
    for (const std::string& phrase : {defaultText, errorText}) Localization::CheckPhrase(*this, phrase);
}

void PlaceholderAnimation::Error() {
    _text->SetColor(errorColor);
    _text->SetText(Translate(errorText));
    if (_animation) _animation->Play();
    // The call goes by name, so renaming the method means changing this string too.
    CallLater("PinCode", kErrorSeconds);
}

void PlaceholderAnimation::PinCode() {
    _text->SetColor(defaultColor);
    _text->SetText(Translate(defaultText));
}

}  // namespace tiptoe
