#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

class Audio_List;
class Button;
class Image;
class LocalizationUtils;
class Text;
class Toggle;
class Translator;

struct ColorCode {
    /// Only the number counts: it is a place in the safe's palette.
    enum class ColorOptions { Orange, Red, Yellow, Green, Blue, White };

    static void Describe(Type<ColorCode>& type) { type.Field("color", &ColorCode::color); }

    ColorOptions color = ColorOptions::Orange;
};

/// One possible answer, a colour for each slot.
struct VariationsColorCode {
    static void Describe(Type<VariationsColorCode>& type) {
        type.Field("colorCodes", &VariationsColorCode::colorCodes);
    }

    List<ColorCode> colorCodes;
};

/// Base of the safe and its clue, which share one stored choice: whether colours are also named.
class ColorNames : public Component {
public:
    static void Describe(Type<ColorNames>& type);

    void OnEnable() override;
    void OnStart() override;

protected:
    virtual void ShowNames(bool shown) = 0;
    void Apply(bool shown);

    Ref<Toggle> _toggleText;
};

/// The safe's lock: every button steps its slot through six colours.
class SafeColorLock : public ColorNames {
public:
    static void Describe(Type<SafeColorLock>& type);

    void OnEnable() override;
    void OnStart() override;
    void OnCheckContent() override;

    void ChangeImageColor(int slot);
    void SkipCode();
    void Unlock() { unlockSafe.Invoke(); }

private:
    void ShowNames(bool shown) override;
    void UpdateDisplay();
    int Answer(int slot) const {
        return static_cast<int>(variationsColorCodes[currentColorCode].colorCodes[slot].color);
    }
    bool IsSolved() const;

    Ref<Button> _buttonExit;
    List<Ref<Button>> _buttons;
    List<Ref<Image>> _images;
    List<Ref<Text>> _Texts;
    List<std::string> _nameColors;
    List<int> currentColorIndex;
    int currentColorCode = 0;
    List<VariationsColorCode> variationsColorCodes;
    Ref<Audio_List> audio_List;
    Ref<Translator> scriptTranslator;
    EventList unlockSafe, unlockSafeSkip;
};

/// The cube that gives the safe's colours away.
class RubikCube : public ColorNames {
public:
    static void Describe(Type<RubikCube>& type);

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowNames(bool shown) override;

    Asset<Material> _defaultMeterial;
    /// Labelled, one for each language.
    List<Asset<Material>> _materials;
    Ref<LocalizationUtils> _scriptLocalizationUtils;
};

}  // namespace tiptoe
