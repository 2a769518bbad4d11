#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class FP_Lookpad;
class GameFlow;
class Text;
class Translator;

/// An item held up to be looked at: it turns under the finger or the mouse on the look pad, with its name shown.
/// Dragging sideways turns it the other way in mirror mode, as everything else does.
class ViewObject : public Component {
public:
    static void Describe(Type<ViewObject>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void ResetView();
    void UpdateMirrorState();
    void ToggleInvertXAxis(bool on) { invertXAxis = on; }

    /// The item's name, a phrase.
    std::string nameObject;
    /// Degrees per pixel of the drag and second, before the player's sensitivity.
    float rotationSpeed = 8;
    Ref<Text> nameObjectView;
    Ref<FP_Lookpad> lookPad;
    float settingsSensivity = 1;
    Ref<GameFlow> gameManager;
    Ref<Translator> translator;
    /// Its rotation in the world when it was made; every look begins there.
    Quat defaultRotation{1, 0, 0, 0};
    bool invertXAxis = false;
    /// Leaves the on-screen controls as they are.
    bool NoFocus = false;
    /// Under the Practice guide it comes up upside down, or turned by `Rotations`, to show what it hides.
    bool vase = false, Step_F = false;
    Vec3 Rotations{0};
};

}  // namespace tiptoe
