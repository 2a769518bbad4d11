#pragma once

#include "core/gameflow/Endings.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class CharacterController;
class FP_Control;
class FP_Health;
class GameManager;
class Image;
class UiManager;

/// On the player: keeps the record of endings, and offers the debug modes, after which no escape is recorded.
class FP_Mode : public Component {
public:
    static void Describe(Type<FP_Mode>& type);
    /// Raised with the state of the menu mode.
    static Event<bool>& OnCheatModeToggled();

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    // The record goes by completion keys, such as "ending1Complete".
    void EndComplete(std::string_view endName);
    bool IsComplete(std::string_view endName) const;
    void SaveEndCompletion();
    void LoadEndCompletion();

    void ToggleIsMenuMode(bool toggle);
    /// Free walk, unnoticed by the parents.
    void ToggleFPMode();
    void ToggleFlyMode();
    void ToggleNoClipMode();
    void ShowConsoleInfo() { noticeLeft = displayTime; }
    void UpdateMirrorState();

    bool fP_Mode = false, fly_Mode = false, noClip_Mode = false;
    bool isOnMenuMode = false;

private:
    /// A mode's picture on the panel.
    struct Lamp {
        static void Describe(Type<Lamp>& type);
        void Show(bool on) const;

        Ref<Image> image;
        Color activatedColor, defaultColor;
    };

    void ReadKeys();
    void Move();
    void GiveBodyBack();
    void Announce(std::string_view mode, bool on);
    void ShowNotice();

    /// In the order of kEndings.
    std::array<bool, kEndings.size()> complete{};

    float flySpeed = 3, shiftSpeed = 5;
    Vec3 moveDirection{0};
    bool invertHorizontalMovement = false;

    Ref<Object> FPModePanel;
    Lamp buttonFpMode, buttonFlyMode, buttonNoclipMode;
    std::string consoleInfo;
    float displayTime = 3, noticeLeft = 0;

    Ref<GameManager> gameManager;
    Ref<UiManager> UI;
    Ref<FP_Control> _scriptFP_Control;
    Ref<FP_Health> _FP_Health;
    Ref<CharacterController> controller;
};

}  // namespace tiptoe
