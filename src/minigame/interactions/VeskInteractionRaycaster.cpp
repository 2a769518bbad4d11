/*
 * Turns short, still taps on the look pad into rays through the game's camera. A press stores its
 * position under the finger's id; the release takes it out again, drops swipes and long holds, and
 * hands the ray to TapAt.
 */
#include "minigame/interactions/VeskInteractionRaycaster.h"

#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/pointer/Listeners.h"
#include "minigame/inventory/VeskInventory.h"

namespace tiptoe {
namespace {

constexpr float kOutOfReachSeconds = 2;

}  // namespace

void VeskInteractionRaycaster::Describe(Type<VeskInteractionRaycaster>& type) {
    using T = VeskInteractionRaycaster;
    type.Base<InteractionRaycasterBase>();
    type.Field("veskCamera", &T::veskCamera).Field("veskFP_Lookpad", &T::veskFP_Lookpad);
    type.Field("LookPadImage", &T::LookPadImage);
    type.Operation("SetOnPointerUp", &T::SetOnPointerUp);
}

void VeskInteractionRaycaster::SetOnPointerUp() {
    if (!veskFP_Lookpad) return;
    // Taking each handler off before adding it keeps a repeated call from registering it twice.
    veskFP_Lookpad->OnPointerDownEvent.Remove(this, &VeskInteractionRaycaster::OnPointerDown);
    veskFP_Lookpad->OnPointerDownEvent.Add(this, &VeskInteractionRaycaster::OnPointerDown);
    veskFP_Lookpad->OnPointerUpEvent.Remove(this, &VeskInteractionRaycaster::OnPointerUp);
    veskFP_Lookpad->OnPointerUpEvent.Add(this, &VeskInteractionRaycaster::OnPointerUp);
}

void VeskInteractionRaycaster::OnPointerDown(const PointerEvent& data) { pressedAt[data.id] = data.position; }

// The allowed travel is a share of the screen's height, so it scales with the resolution. The
// stored press is erased before the tap can be refused, so no old position is left for a finger id
// that comes back.
void VeskInteractionRaycaster::OnPointerUp(const PointerEvent& data, float heldTime) {
    const auto pressed = pressedAt.find(data.id);
    const bool swiped = pressed != pressedAt.end() &&
                        Length(data.position - pressed->second) > kTapSlop * Device::Current().ScreenSize().y;
    if (pressed != pressedAt.end()) pressedAt.erase(pressed);
    if (!interactableEnabled || swiped || heldTime > touchInputHeldPropagation) return;
    if (const std::optional<Ray> ray = TapRay(data.position)) TapAt(*ray);
}

void VeskInteractionRaycaster::ShowOutOfReach() {
    if (VeskInventoryMessageController::Instance)
        VeskInventoryMessageController::Instance->DisplayMessage("tooFar", kOutOfReachSeconds);
}

std::optional<Ray> VeskInteractionRaycaster::TapRay(Vec2 pointer) const {
    if (!LookPadImage || !LookPadImage->Owner().IsActive()) return std::nullopt;
    const std::optional<Vec2> local = LookPadImage->ToLocal(pointer);
    if (!local) return std::nullopt;
    const Area& area = LookPadImage->Frame().area;
    if (!area.Contains(*local)) return std::nullopt;
    // Scales the point to 0..1 across the picture: with low (-200, -100) and size (400, 200), the
    // local point (100, 0) becomes (0.75, 0.5).
    return veskCamera->ViewportPointToRay((*local - area.low) / area.Size());
}

}  // namespace tiptoe
