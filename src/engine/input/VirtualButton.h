#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

/// Lets content work a named button: a touch widget binds its pointer events to `Press` and `Release`.
/// It lets go when it is disabled, since a hidden widget never hears of the finger lifting.
class VirtualButton : public Component {
public:
    static void Describe(Type<VirtualButton>& type);

    void Press() { Hold(true); }
    void Release() { Hold(false); }
    void OnDisable() override { Release(); }
    void OnCheckContent() override;

private:
    void Hold(bool on);

    std::string button;
    bool held = false;
};

}  // namespace tiptoe
