/*
 * Lays out an in-house slot for the way the screen is held. Enabling the component starts a
 * sequence that calls `SetOrientation` at short intervals for about two seconds, so a turn within
 * that time is followed. Native slots move between two containers, and the other kinds get a fixed
 * height and position.
 */
#include "monetisation/promotion/ScreenOrientation_Handler.h"

#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "monetisation/ads/Adds.h"
#include "monetisation/promotion/PromoFiles.h"

namespace tiptoe {
namespace {

constexpr float kEvery = 0.1f, kFor = 2;

void Place(Widget& widget, Vec2 at, float height) {
    Sizing sizing = widget.GetSizing();
    sizing.size = Vec2(0, height);
    widget.SetSizing(sizing);
    widget.SetAnchoredPosition(at);
}

}  // namespace

void ScreenOrientation_Handler::Describe(Type<ScreenOrientation_Handler>& type) {
    using T = ScreenOrientation_Handler;
    type.Field("m_Inhouse", &T::m_Inhouse).Field("Landscape_Container", &T::Landscape_Container);
    type.Field("Potrait_Container", &T::Potrait_Container).Field("uiElement", &T::uiElement);
    type.Operation("SetOrientation", &T::SetOrientation);
}

void ScreenOrientation_Handler::OnEnable() { layout.Restart(*this, KeepLaidOut()); }

// Steps of 0.1 up to 2 make about twenty passes, each laid out before its wait.
Sequence ScreenOrientation_Handler::KeepLaidOut() {
    for (float waited = 0; waited < kFor; waited += kEvery) {
        SetOrientation();
        co_await RealSeconds(kEvery);
    }
}

void ScreenOrientation_Handler::SetOrientation() {
    if (!uiElement) return;
    const bool portrait = Adds::IsPortrait();
    if (m_Inhouse == InHouseType::Native) {
        Object* parent = (portrait ? Potrait_Container : Landscape_Container).Get();
        // Moved only on a change, since this runs on every pass; without a container for the
        // orientation the element stays where it is.
        if (parent && uiElement->Owner().Parent() != parent) uiElement->Owner().SetParent(parent, false);
        Sizing sizing = uiElement->GetSizing();
        sizing.anchor.reset();
        sizing.size = Vec2(0);
        sizing.margin = {};
        uiElement->SetSizing(sizing);
        uiElement->SetAnchoredPosition(Vec2(0));
        // Both containers are made active with their images off, whichever of them holds the
        // element.
        for (const Ref<Object>& container : {Landscape_Container, Potrait_Container}) {
            if (!container) continue;
            if (Image* image = container->Get<Image>()) image->SetEnabled(false);
            container->SetActive(true);
        }
        return;
    }
    // Landscape has one layout for all devices; only portrait tells phones from tablets.
    if (!portrait) return Place(*uiElement, Vec2(0, 0), 850);
    if (DeviceTypeChecker::GetDeviceType() == ENUM_Device_Type::Phone) return Place(*uiElement, Vec2(0, 350), 480);
    Place(*uiElement, Vec2(0, 250), 600);
}

}  // namespace tiptoe
