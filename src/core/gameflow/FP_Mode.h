#pragma once

#include "core/gameflow/Endings.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class CharacterController;
class FP_Control;
class FP_ControlBase;
class FP_Health;
class GameFlow;
class Image;

/// A player's developer modes: a free walk, flying, and flying through walls. Each switch is told at the screen's
/// corner for a few seconds.
class FP_ModeBase : public Component {
public:
    static void Describe(Type<FP_ModeBase>& type);

    void OnStart() override;

    virtual void ToggleFPMode();
    void ToggleFlyMode();
    void ToggleNoClipMode();
    void ShowConsoleInfo() { noticeLeft = displayTime; }

    bool fP_Mode = false, fly_Mode = false, noClip_Mode = false;

protected:
    /// F1, F2 and F3 toggle the three modes; true when one of them did.
    bool ReadModeKeys();
    /// A frame of the free walk or the flight along `move`, faster while `isShift`.
    void Move(Vec2 move, bool isShift);
    /// The legs and the head bob that the free modes took.
    void GiveBodyBack();
    /// Draws the notice while it lasts.
    void ShowNotice();
    /// After each switch, with the modes as they now are.
    virtual void OnModesChanged() {}
    /// Where walking through walls leaves him.
    virtual int LayerAfterNoClip() const;

    float flySpeed = 3, shiftSpeed = 5;
    Vec3 moveDirection{0};
    Ref<Object> FPModePanel;
    std::string consoleInfo;
    float displayTime = 3, noticeLeft = 0;
    Ref<FP_ControlBase> _scriptFP_Control;
    Ref<CharacterController> controller;

private:
    void Announce(std::string_view mode, bool on);
};

/// On the player: keeps the record of endings, and offers the debug modes, after which no escape is recorded.
class FP_Mode final : public FP_ModeBase {
public:
    static void Describe(Type<FP_Mode>& type);
    /// Raised with the state of the menu mode.
    static Event<bool>& OnCheatModeToggled();
    /// Whether the free walk was on at the last frame, which lets the walker through the triggers that allow it.
    static bool IsFreeWalking();

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    // The record goes by completion keys, such as "ending1Complete".
    void EndComplete(std::string_view endName);
    bool IsComplete(std::string_view endName) const;
    void SaveEndCompletion();
    void LoadEndCompletion();

    void ToggleIsMenuMode(bool on);
    /// Free walk, unnoticed by the parents.
    void ToggleFPMode() override;
    void UpdateMirrorState();

    bool isOnMenuMode = false;

protected:
    void OnModesChanged() override;
    int LayerAfterNoClip() const override;

private:
    /// A mode's picture on the panel.
    struct Lamp {
        static void Describe(Type<Lamp>& type);
        void Show(bool on) const;

        Ref<Image> image;
        Color activatedColor, defaultColor;
    };

    void ReadKeys();

    /// In the order of kEndings.
    std::array<bool, kEndings.size()> complete{};

    bool invertHorizontalMovement = false;
    Lamp buttonFpMode, buttonFlyMode, buttonNoclipMode;

    Ref<GameFlow> gameManager;
    Ref<FP_Health> _FP_Health;
};

}  // namespace tiptoe
