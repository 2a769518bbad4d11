#include "core/console/Terminal.h"

#include <charconv>

#include "core/console/TerminalMessages.h"
#include "core/gameflow/FP_Mode.h"
#include "core/localisation/LocalizationUtils.h"
#include "core/settings/InstanceManagerMirror.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Strings.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/text/Markup.h"

namespace tiptoe {

namespace {

constexpr float kMostTimeScale = 10;
constexpr float kLeastPitch = 0.3f, kMostPitch = 3, kSlothPitch = 0.75f, kChipmunkPitch = 1.3f;
constexpr float kDadWide = 1.6f, kDadSlim = 1, kMomWide = 1.595f, kMomSlim = 0.95f;

struct RequiredEnding {
    std::string_view completionKey, message;
};

/// The endings that earn the menu mode.
constexpr std::array<RequiredEnding, 5> kRequiredEndings{{
    {"ending1Complete", "EndingStatusBelt"},
    {"ending2Complete", "EndingStatusGate"},
    {"ending4Complete", "EndingStatusRoof"},
    {"ending5Complete", "EndingStatusGateSmall"},
    {"ending8Complete", "FindNewEscape"},
}};

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

/// A finite number that is not negative, with a decimal point or comma.
std::optional<double> ParseAmount(std::string_view word) {
    std::string digits(word.starts_with('+') ? word.substr(1) : word);
    std::ranges::replace(digits, ',', '.');
    const std::optional<double> number = ParseNumber(digits);
    return number >= 0 ? number : std::nullopt;
}

/// True for "<subject> on" and false for "<subject> off", in any case.
std::optional<bool> ParseSwitch(std::string_view line, const std::string& subject) {
    const std::string lower = LowerCase(line);
    if (lower == subject + " on") return true;
    if (lower == subject + " off") return false;
    return std::nullopt;
}

void SetPitch(const Ref<AudioSource>& voice, float pitch) {
    if (voice) voice->pitch = std::clamp(pitch, kLeastPitch, kMostPitch);
}

void SetWidth(const Ref<Object>& figure, float width) {
    if (figure) figure->SetLocalScale({width, figure->LocalScale().y, figure->LocalScale().z});
}

}  // namespace

void TerminalInfo::Describe(Type<TerminalInfo>& type) {
    using T = TerminalInfo;
    type.Field("name", &T::name).Field("digitalCode", &T::digitalCode).Field("onCodeMatch", &T::onCodeMatch);
}

void Terminal::Describe(Type<Terminal>& type) {
    using T = Terminal;
    type.Field("commands", &T::commands).Field("currentInputCode", &T::currentInputCode);
    type.Field("inputField", &T::inputField).Field("console", &T::console);
    type.Field("maxConsoleLines", &T::maxConsoleLines);
    type.Field("successColor", &T::successColor).Field("errorColor", &T::errorColor);
    type.Field("dadMouth", &T::dadMouth).Field("momMouth", &T::momMouth).Field("zavaruMouth", &T::zavaruMouth);
    type.Field("vaviMouth", &T::vaviMouth).Field("dogMouths", &T::dogMouths);
    type.Field("momTransform", &T::momTransform).Field("dadTransform", &T::dadTransform);
    type.Field("fpMode", &T::fpMode).Field("localizationUtils", &T::localizationUtils);
    type.Operation("Enter", &T::Enter).Operation("InputCode", &T::InputCode).Operation("CheckCode", &T::CheckCode);
    type.Operation("ClearConsoleAndInput", &T::ClearConsoleAndInput);
}

void Terminal::Enter() {
    const std::string line(Trim(inputField->GetText()));
    Log::Info("{}", line);
    if (line.empty()) return;
    Run(line);
    inputField->SetText("");
    inputField->Unfocus();
}

void Terminal::Run(std::string_view line) {
    if (ParseSwitch(line, "menu mode").has_value() && CountCompletedEndings() < std::ssize(kRequiredEndings)) {
        LogEndingsStatus();
    } else if (TryChangeTimeScale(line) || TryChangePitch(line) || TryChangePitchMod(line) || TryChangeSize(line) ||
               TrySwitchMode(line) || TryNamedCommand(line)) {
        AddToConsole(Translate("CommandExecuted", line), successColor);
    } else {
        AddToConsole(Translate("CommandNotFound", line), errorColor);
    }
}

bool Terminal::TryChangeTimeScale(std::string_view line) {
    const std::vector<std::string_view> words = Split(line, ' ');
    if (words.size() != 3 || words[0] != "Time" || words[1] != "scale") return false;
    const std::optional<double> scale = ParseAmount(words[2]);
    if (scale) Time::SetScale(std::min<double>(*scale, kMostTimeScale));
    return scale.has_value();
}

bool Terminal::TryChangePitch(std::string_view line) {
    static const NameMap<void (Terminal::*)(float)> setters{
        {"dad", &Terminal::SetDadPitch},   {"mom", &Terminal::SetMomPitch}, {"zavaru", &Terminal::SetZavaruPitch},
        {"vavi", &Terminal::SetVaviPitch}, {"dog", &Terminal::SetDogPitch}, {"characters", &Terminal::SetEveryPitch}};
    const std::vector<std::string_view> words = Split(line, ' ');
    if (words.size() != 3 || LowerCase(words[1]) != "pitch") return false;
    const auto setter = setters.find(LowerCase(words[0]));
    const std::optional<double> pitch = ParseAmount(words[2]);
    if (setter == setters.end() || !pitch) return false;
    (this->*setter->second)(std::min<double>(*pitch, kMostPitch));
    return true;
}

bool Terminal::TryChangePitchMod(std::string_view line) {
    const std::string lower = LowerCase(line);
    if (lower == "chipmunk mode") {
        ApplyChipmunkMod();
    } else if (lower == "sloth mode") {
        ApplySlothMod();
    } else {
        return false;
    }
    return true;
}

bool Terminal::TryChangeSize(std::string_view line) {
    const std::optional<bool> dad = ParseSwitch(line, "dad skuf"), mom = ParseSwitch(line, "mom skuf");
    if (dad) SetWidth(dadTransform, *dad ? kDadWide : kDadSlim);
    if (mom) SetWidth(momTransform, *mom ? kMomWide : kMomSlim);
    return dad || mom;
}

bool Terminal::TrySwitchMode(std::string_view line) {
    const std::optional<bool> menu = ParseSwitch(line, "menu mode"), mirror = ParseSwitch(line, "mirror");
    if (menu) fpMode->ToggleIsMenuMode(*menu);
    if (mirror) InstanceManagerMirror::Instance->ToggleIsMirror(*mirror);
    return menu || mirror;
}

bool Terminal::TryNamedCommand(std::string_view line) {
    const auto command = std::ranges::find(commands, line, &TerminalInfo::name);
    if (command == commands.end()) return false;
    command->onCodeMatch.Invoke();
    return true;
}

void Terminal::CheckCode() {
    const std::string digits = std::exchange(currentInputCode, {});
    int code = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), code).ec != std::errc{}) return;
    const auto command = std::ranges::find(commands, code, &TerminalInfo::digitalCode);
    if (command != commands.end()) command->onCodeMatch.Invoke();
}

void Terminal::ChangeDigitalCode(std::string_view commandName, int newCode) {
    const auto command = std::ranges::find(commands, commandName, &TerminalInfo::name);
    if (command == commands.end()) return Log::Warning("Терминал с именем '{}' не найден.", commandName);
    command->digitalCode = newCode;
}

void Terminal::ClearConsoleAndInput() {
    console->SetText("");
    inputField->SetText("");
    currentInputCode.clear();
    inputField->Focus();
}

void Terminal::SetDadPitch(float pitch) { SetPitch(dadMouth, pitch); }
void Terminal::SetMomPitch(float pitch) { SetPitch(momMouth, pitch); }
void Terminal::SetZavaruPitch(float pitch) { SetPitch(zavaruMouth, pitch); }
void Terminal::SetVaviPitch(float pitch) { SetPitch(vaviMouth, pitch); }

void Terminal::SetDogPitch(float pitch) {
    for (const Ref<AudioSource>& mouth : dogMouths) SetPitch(mouth, pitch);
}

void Terminal::SetEveryPitch(float pitch) {
    for (const Ref<AudioSource>& mouth : {dadMouth, momMouth, zavaruMouth, vaviMouth}) SetPitch(mouth, pitch);
    SetDogPitch(pitch);
}

void Terminal::ApplySlothMod() { SetEveryPitch(kSlothPitch); }
void Terminal::ApplyChipmunkMod() { SetEveryPitch(kChipmunkPitch); }

int Terminal::CountCompletedEndings() const {
    return std::ranges::count_if(
        kRequiredEndings, [this](const RequiredEnding& ending) { return fpMode->IsComplete(ending.completionKey); });
}

void Terminal::LogEndingsStatus() {
    AddToConsole(Translate("CompleteEndings"), errorColor);
    for (const RequiredEnding& ending : kRequiredEndings) {
        const bool complete = fpMode->IsComplete(ending.completionKey);
        const std::string status = Translate(complete ? "Completed" : "NotCompleted");
        AddToConsole(Translate(ending.message, status), complete ? successColor : errorColor);
    }
}

std::string Terminal::Translate(std::string_view key, std::string_view argument) const {
    const int language = localizationUtils->languageId;
    if (const auto wording = TerminalMessage(key, language)) return fmt::format(fmt::runtime(*wording), argument);
    Log::Warning("Translation for key '{}' not found in language {}.", key, language);
    return std::string(key);
}

void Terminal::AddToConsole(std::string_view message, Color color) {
    std::string_view kept = console->GetText();
    if (std::ranges::count(kept, '\n') + 1 >= maxConsoleLines) kept.remove_prefix(kept.find('\n') + 1);
    console->SetText(fmt::format("{}\n{}", kept, InColor(message, color)));
}

}  // namespace tiptoe
