#include "minigame/interactions/VeskInteractionRaycaster.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace tiptoe {

void VeskInteractionRaycaster::Describe(Type<VeskInteractionRaycaster>& type) {
    using T = VeskInteractionRaycaster;
    type.Base<InteractionRaycasterBase>();
    type.Field("veskCamera", &T::veskCamera).Field("LookPadImage", &T::LookPadImage);
    type.Operation("SetOnPointerUp", &T::SetOnPointerUp);
}

std::optional<Ray> VeskInteractionRaycaster::TapRay(Vec2 pointer) const {
    if (!LookPadImage || !LookPadImage->Owner().IsActive()) return std::nullopt;
    const std::optional<Vec2> local = LookPadImage->ToLocal(pointer);
    if (!local) return std::nullopt;
    const Area& area = LookPadImage->Frame().area;
    if (!area.Contains(*local)) return std::nullopt;
    return veskCamera->ViewportPointToRay((*local - area.low) / area.Size());
}

}  // namespace tiptoe
