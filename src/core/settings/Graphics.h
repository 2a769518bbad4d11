#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class Image;
class Sprite;
class Text;
class Translator;

/// The graphics button: four quality levels in a cycle, from high (0) to potato (3).
class GraphicManager : public Component {
public:
    static void Describe(Type<GraphicManager>& type);

    void OnStart() override;
    void OnCheckContent() override;

    void SwitchGraphicsQuality();
    void GraphicHigh() { Apply(0); }
    void GraphicMedium() { Apply(1); }
    void GraphicLow() { Apply(2); }
    void GraphicPotato() { Apply(3); }
    void SaveGraphicsSettings();
    void LoadGraphicsSettings();
    void SetQualityLevel(int level);
    /// Has no effect: the shading in corners is part of every level.
    void SSAO(bool) {}

    int currentQualityLevel = 0;
    /// "PC", "iOS" or "Android".
    std::string currentDevice;
    Event<> OnGraphicsQualityChanged;

private:
    void GetDeviceType();
    void Apply(int level);

    Ref<Translator> translator;
    Ref<Text> grapchicText;
};

/// Graphics presets from the plainest up; the first run picks one by the device's memory.
class Performance_Setting : public Component {
public:
    static void Describe(Type<Performance_Setting>& type);
    static inline Ref<Performance_Setting> instance;

    void OnCreate() override { instance = this; }
    void OnStart() override;

    /// An index outside the presets gives the automatic one.
    void Apply_Graphics_Settings(int index);
    void Apply_Auto_Settings();

private:
    List<Ref<Image>> graphics_highlighters;
    Asset<Sprite> Select, UnSelect;
    /// The renderer's quality level for each preset.
    List<int> asset{3, 2, 0};
};

}  // namespace tiptoe
