#pragma once

#include "core/interactions/InteractionRaycaster.h"

namespace tiptoe {

class Camera;
class Image;

/// Vuvi's hand. A tap reaches his game through the picture of its view on the computer's screen.
class VeskInteractionRaycaster final : public InteractionRaycasterBase {
public:
    static void Describe(Type<VeskInteractionRaycaster>& type);

    /// The tap handler is the raycaster's own; this stays for the flow, which calls it at every start.
    void SetOnPointerUp() {}

    Ref<Camera> veskCamera;
    /// The picture of the game's view.
    Ref<Image> LookPadImage;

protected:
    std::optional<Ray> TapRay(Vec2 pointer) const override;
};

}  // namespace tiptoe
