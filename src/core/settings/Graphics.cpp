/*
 * Offers two ways to choose the renderer's quality level, both ending in a write to
 * RenderSettings. The first cycles through four labelled levels and loads its stored one shortly
 * after start. The second picks from a list of presets, by the stored index or, on the first run,
 * by the device's memory. They store their choices under separate keys but write the same quality
 * level, so the later write wins.
 */
#include "core/settings/Graphics.h"

#include "core/localisation/Localization.h"
#include "core/localisation/Translator.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Environment.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tiptoe {

namespace {

// The position is the quality level, and the text is also the phrase handed to the translator, so
// changing a label changes its translation key.
constexpr std::array kLabels{"Графика: высокие", "Графика: средние", "Графика: низкие", "Графика: мыло"};
constexpr int kLevels = kLabels.size();
constexpr float kLoadDelay = 1;
constexpr int kMediumMemoryMb = 2500, kLargeMemoryMb = 3200;

}  // namespace

void GraphicManager::Describe(Type<GraphicManager>& type) {
    using T = GraphicManager;
    type.Field("currentQualityLevel", &T::currentQualityLevel).Field("currentDevice", &T::currentDevice);
    type.Field("translator", &T::translator).Field("grapchicText", &T::grapchicText);
    type.Operation("SwitchGraphicsQuality", &T::SwitchGraphicsQuality)
        .Operation("SetQualityLevel", &T::SetQualityLevel);
    type.Operation("GraphicHigh", &T::GraphicHigh).Operation("GraphicMedium", &T::GraphicMedium);
    type.Operation("GraphicLow", &T::GraphicLow)
        .Operation("GraphicPotato", &T::GraphicPotato)
        .Operation("SSAO", &T::SSAO);
    type.Operation("SaveGraphicsSettings", &T::SaveGraphicsSettings)
        .Operation("LoadGraphicsSettings", &T::LoadGraphicsSettings);
}

void GraphicManager::OnCheckContent() {
    if (grapchicText) {
        for (const std::string_view label : kLabels) Localization::CheckPhrase(*this, label);
    }
}

void GraphicManager::OnStart() {
    GetDeviceType();
    // GetDeviceType has to come first, because the delayed load chooses its default by
    // currentDevice. The string matches the operation name registered in Describe.
    CallLater("LoadGraphicsSettings", kLoadDelay);
}

void GraphicManager::GetDeviceType() {
    const Platform platform = Device::Current().platform;
    // Any platform other than desktop and iOS counts as Android.
    currentDevice = platform == Platform::Desktop ? "PC" : platform == Platform::IOS ? "iOS" : "Android";
}

void GraphicManager::SwitchGraphicsQuality() {
    // Steps towards better quality and wraps: 3, 2, 1, 0, then 3 again. A current level outside
    // the range also leads to 3.
    Apply(currentQualityLevel > 0 && currentQualityLevel <= kLevels ? currentQualityLevel - 1 : kLevels - 1);
    SaveGraphicsSettings();
}

void GraphicManager::SaveGraphicsSettings() {
    Prefs::SetInt("GraphicsQuality1", currentQualityLevel);
    Prefs::Flush();
}

void GraphicManager::LoadGraphicsSettings() {
    Apply(Prefs::GetInt("GraphicsQuality1",
                        currentDevice == "Android" ? RenderSettings::kLowest : RenderSettings::kHigh));
}

void GraphicManager::SetQualityLevel(int level) { RenderSettings::Current().qualityLevel = level; }

void GraphicManager::Apply(int level) {
    currentQualityLevel = level;
    // A level out of range is remembered in currentQualityLevel, but the label and renderer stay
    // as they are and no event is raised.
    if (level < 0 || level >= kLevels) return;
    grapchicText->SetText(kLabels[level]);
    // The translator works on the text component, so the untranslated label must already be in it.
    translator->TranslateText(*grapchicText);
    SetQualityLevel(level);
    // Raised last, so listeners that read the render settings see the new level.
    OnGraphicsQualityChanged.Raise();
}

void Performance_Setting::Describe(Type<Performance_Setting>& type) {
    using T = Performance_Setting;
    type.Field("graphics_highlighters", &T::graphics_highlighters)
        .Field("Select", &T::Select)
        .Field("UnSelect", &T::UnSelect);
    type.Field("asset", &T::asset);
    type.Operation("Apply_Graphics_Settings", &T::Apply_Graphics_Settings)
        .Operation("Apply_Auto_Settings", &T::Apply_Auto_Settings);
}

void Performance_Setting::OnStart() {
    // Later runs reuse the stored preset; if the list no longer has that index,
    // Apply_Graphics_Settings falls back to the automatic choice.
    if (Prefs::GetInt("FirstRun") != 0) return Apply_Graphics_Settings(Prefs::GetInt("Graphics_Setting"));
    Prefs::SetInt("FirstRun", 1);
    Apply_Auto_Settings();
}

void Performance_Setting::Apply_Auto_Settings() {
    const int memory = Device::Current().memoryMb;
    // The limits belong to the higher preset: 2499 MB gives 0, 2500 gives 1 and 3200 gives 2.
    const int preset = memory < kMediumMemoryMb ? 0 : memory < kLargeMemoryMb ? 1 : 2;
    // Apply_Graphics_Settings sends a missing index back here, so without this check a list that
    // is too short would make the two methods call each other without end.
    if (!asset.HasIndex(preset)) RaiseOutOfRange(preset, asset.size());
    Apply_Graphics_Settings(preset);
}

void Performance_Setting::Apply_Graphics_Settings(int index) {
    if (!asset.HasIndex(index)) return Apply_Auto_Settings();
    Prefs::SetInt("Graphics_Setting", index);
    for (int i = 0; i < graphics_highlighters.Count(); ++i)
        graphics_highlighters[i]->sprite = i == index ? Select : UnSelect;
    // Presets rise in quality while renderer levels fall: with the default list, preset 2 maps to
    // level 0 and preset 0 to level 3.
    RenderSettings::Current().qualityLevel = asset[index];
}

}  // namespace tiptoe
