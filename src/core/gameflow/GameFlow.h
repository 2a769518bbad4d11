#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class Canvas;
class FP_Control;
class FP_Lookpad;

/// What the code below the game's flow knows of a game in the house: whether it runs, what holds the player, the
/// ending on its way, and the few requests that it may make of the flow. `GameManager`, in the folder above them all,
/// fills it in and orchestrates the characters, the HUD, the music and the ads.
class GameFlow : public Component {
public:
    /// The first game manager created.
    static inline Ref<GameFlow> instance;

    /// Frees the player's mouse and freezes him for a panel that fills the screen while the house lives on.
    virtual void OpenUIPanel() = 0;
    virtual void CloseUIPanel() = 0;
    /// After "Cheat" only "Belt" and "Drowned" are taken.
    virtual void SetCurrentEndingName(std::string_view name) = 0;
    /// Shows the named ending and, outside Practice, records it.
    virtual void OpenEndingUI() = 0;
    /// Refused while a parent holds the player.
    virtual void StartBeltEnding() = 0;
    /// Plays on after the belt ending.
    virtual void Revive() = 0;

    /// From half a second after StartGame until an ending.
    bool isGameStarted = false;
    bool isOpenUIPanel = false, isOpenViewObj = false, isBlackScreen = false, isDead = false;
    /// Whether the touch controls come back after a panel.
    bool isMobileIput = false;
    int isSayHello = 0;
    float Sensitivity = 2;
    /// "Desktop" or "Mobile".
    std::string currentPlatform = "Desktop";
    std::string currentEndingName = "Gate";

    Ref<FP_Control> controller;
    Ref<FP_Lookpad> _FP_Lookpad;
    Ref<Object> cameraController, inventory, crossChair;
    /// The touch controls.
    Ref<Canvas> canvasFP;
};

}  // namespace tiptoe
