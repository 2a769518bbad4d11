#include "core/interactions/InteractionRaycaster.h"

#include "core/interactions/HoverHighlight.h"
#include "core/interactions/Interactable.h"
#include "core/interactions/TaskGuide.h"
#include "core/inventory/InventoryMessageController.h"
#include "core/player/FP_Control.h"
#include "core/player/Hud.h"
#include "core/player/TouchFeeds.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Toggle.h"

namespace tiptoe {
namespace {

constexpr float kOutOfReachSeconds = 2;
/// Below this time scale the game is held, as by a full-screen ad.
constexpr float kHeld = 0.001f;

/// A press there is on the view itself: on no widget, or on the area that turns the view.
bool IsOnView(Vec2 point) {
    const Object* widget = Ui::ObjectAt(point);
    return !widget || widget->Get<TouchLookArea>();
}

/// An object named "Door" has its "Inside" outlined instead of itself.
MeshRenderer* OutlinedPart(const Object& object) {
    if (object.Name() != "Door") return object.Get<MeshRenderer>();
    const Object* inside = object.FindDescendant("Inside");
    return inside ? inside->Get<MeshRenderer>() : nullptr;
}

void ShowOutline(Object& object) {
    if (!object.Get<MeshRenderer>()) return;
    if (!object.Get<Outline>()) object.Add<Outline>().SetTarget(OutlinedPart(object));
    object.Get<Outline>()->SetEnabled(true);
}

}  // namespace

void InteractionRaycasterBase::Describe(Type<InteractionRaycasterBase>& type) {
    using T = InteractionRaycasterBase;
    type.Field("raycastOrigin", &T::raycastOrigin).Field("raycastDistance", &T::raycastDistance);
    type.Field("raycastMask", &T::raycastMask).Field("touchInputHeldPropagation", &T::touchInputHeldPropagation);
    type.Field("interactableEnabled", &T::interactableEnabled).Property("Hovered", &T::Hovered);
    type.Field("_scriptFP_Control", &T::_scriptFP_Control);
    type.Operation("Togglers", &T::Togglers);
}

void InteractionRaycasterBase::Togglers(const Toggle& toggle) { interactableEnabled = toggle.IsOn(); }

bool InteractionRaycasterBase::UsesTouch() const { return _scriptFP_Control && _scriptFP_Control->enableMobileInput; }

void InteractionRaycasterBase::OnUpdate() {
    // A click on a panel that has stopped the game, or on an ad that holds it all but still, must not reach what lies
    // behind it, nor may a press that began there count as a tap once the game goes on.
    if (!interactableEnabled || Time::Scale() < kHeld) {
        mouseDownTime = -kInfinity;
        return;
    }
    Object* hit = Cast({raycastOrigin->Position(), raycastOrigin->Forward()});
    UpdateHighlight(hit);
    UpdateHover(hit);
    ReadButtons();
    if (interactableEnabled) ReadTap();
}

Object* InteractionRaycasterBase::Cast(const Ray& ray) const {
    const std::optional<RayHit> hit = Physics::Raycast(ray.origin, ray.direction, raycastDistance, raycastMask);
    return hit ? hit->object : nullptr;
}

void InteractionRaycasterBase::UpdateHighlight(Object* hit) {
    HoverHighlight* highlight = hit ? hit->Get<HoverHighlight>() : nullptr;
    if (highlight == _currentlyHoveredHighlight.Get()) return;
    if (_currentlyHoveredHighlight) _currentlyHoveredHighlight->OnUnhover();
    _currentlyHoveredHighlight = highlight;
    if (highlight) highlight->OnHover();
}

void InteractionRaycasterBase::UpdateHover(Object* hit) {
    if (!hit || !hit->Get<IInteractable>()) return ClearHover();
    if (hit == Hovered()) return;
    ClearHover();
    _currentlyHoveredInteractable = hit;
    OnHoverShown(true);
    ShowOutline(*hit);
}

void InteractionRaycasterBase::ClearHover() {
    if (auto* outline = Hovered() ? Hovered()->Get<Outline>() : nullptr) outline->SetEnabled(false);
    _currentlyHoveredInteractable = nullptr;
    OnHoverShown(false);
}

void InteractionRaycasterBase::ReadButtons() {
    if (!BeforeButtons(Hovered())) return;
    if (Input::ButtonDown("Interact") || (Input::KeyHeld(Key::E) && !UsesTouch())) InteractWithHovered();
}

void InteractionRaycasterBase::ReadTap() {
    if (Input::PrimaryDown()) {
        mouseDownTime = Time::Now();
        mouseDownPosition = Input::PointerPosition();
    }
    if (!Input::PrimaryUp() || Time::Now() - mouseDownTime > touchInputHeldPropagation) return;
    const float travelled = Length(Input::PointerPosition() - mouseDownPosition);
    if (travelled > kTapSlop * Device::Current().ScreenSize().y) return;
    const std::optional<Ray> ray = TapRay(Input::PointerPosition());
    if (!ray) return;
    // In the house a tap uses only the thing under the crosshair, so that a tap that misses cannot open another.
    Object* hit = Cast(*ray);
    if (Hovered() && hit == Hovered()) return InteractWithHovered();
    if (!hit && IsOnView(mouseDownPosition)) SayIfOutOfReach(*ray);
}

void InteractionRaycasterBase::TapAt(const Ray& ray) {
    if (Object* hit = Cast(ray); auto* thing = hit ? hit->Get<IInteractable>() : nullptr) return thing->Interact();
    SayIfOutOfReach(ray);
}

void InteractionRaycasterBase::SayIfOutOfReach(const Ray& ray) {
    const std::optional<RayHit> far = Physics::Raycast(ray.origin, ray.direction, kTapSight, raycastMask);
    const auto* thing = far ? far->object->Get<InteractableBase>() : nullptr;
    if (thing && thing->TakesPlayer()) ShowOutOfReach();
}

void InteractionRaycasterBase::InteractWithHovered() {
    if (Hovered()) Hovered()->Require<IInteractable>().Interact();
}

void InteractionRaycaster::OnHoverShown(bool shown) { Hud::ShowInteractable(shown); }

bool InteractionRaycaster::BeforeButtons(Object* hovered) {
    Interactable* thing = hovered ? hovered->Get<Interactable>() : nullptr;
    if (!thing || !thing->isDoor || thing->IsOpened() || !TaskGuide::Active()) return true;
    // A locked one takes neither E nor the button then, only a tap or a click.
    if (thing->IsLocked()) return false;
    thing->ChangeState();
    thing->Interact();
    return true;
}

void InteractionRaycaster::ShowOutOfReach() {
    if (InventoryMessageController::Instance)
        InventoryMessageController::Instance->DisplayMessage("tooFar", kOutOfReachSeconds);
}

std::optional<Ray> InteractionRaycaster::TapRay(Vec2 pointer) const {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    return camera->ScreenPointToRay(pointer);
}

}  // namespace tiptoe
