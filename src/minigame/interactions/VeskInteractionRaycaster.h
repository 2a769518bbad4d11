#pragma once

#include <map>

#include "core/interactions/InteractionRaycaster.h"
#include "minigame/player/VeskPlayer.h"

namespace tiptoe {

class Camera;
class Image;

/// Vuvi's hand. A short tap on the look pad reaches his game through the picture of its view on the computer's
/// screen, and uses whatever it lands on within reach.
class VeskInteractionRaycaster final : public InteractionRaycasterBase {
public:
    static void Describe(Type<VeskInteractionRaycaster>& type);

    /// Listens to the look pad's presses and releases, once however often it is called.
    void SetOnPointerUp();
    void OnPointerDown(const PointerEvent& data);
    /// A short release where the finger went down; one that travelled was a swipe to look around.
    void OnPointerUp(const PointerEvent& data, float heldTime);

    Ref<Camera> veskCamera;
    Ref<VeskFP_Lookpad> veskFP_Lookpad;
    /// The picture of the game's view.
    Ref<Image> LookPadImage;

protected:
    std::optional<Ray> TapRay(Vec2 pointer) const override;
    /// Its taps come from the look pad alone.
    void ReadTap() override {}
    void ShowOutOfReach() override;

private:
    /// Where each finger on the look pad went down.
    std::map<int, Vec2> pressedAt;
};

}  // namespace tiptoe
