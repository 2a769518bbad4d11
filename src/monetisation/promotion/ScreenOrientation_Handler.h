#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class Widget;

/// Lays out the app-open or native panel for the screen's orientation and the device's kind, for two seconds after
/// it comes up, while the screen may still be turning.
class ScreenOrientation_Handler : public Component {
public:
    enum class InHouseType { AppOpen, Native };
    static void Describe(Type<ScreenOrientation_Handler>& type);

    void OnEnable() override;
    void OnDisable() override { layout.Stop(); }
    void SetOrientation();

private:
    Sequence KeepLaidOut();

    InHouseType m_Inhouse = InHouseType::AppOpen;
    Ref<Object> Landscape_Container, Potrait_Container;
    Ref<Widget> uiElement;
    SequenceSlot layout;
};

}  // namespace tiptoe
