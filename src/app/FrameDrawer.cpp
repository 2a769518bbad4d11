#include "app/FrameDrawer.h"

#include "engine/platform/Device.h"
#include "engine/ui/UiRenderer.h"

namespace tiptoe {

void FrameDrawer::Draw() {
    // What the interface hides wholly is left undrawn.
    world.Draw(Device::Current().screenWidth, Device::Current().screenHeight, HiddenByUi());
    DrawUi();
}

void FrameDrawer::DrawWorld() { world.Draw(Device::Current().screenWidth, Device::Current().screenHeight); }

}  // namespace tiptoe
