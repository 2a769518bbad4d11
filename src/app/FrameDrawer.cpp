#include "app/FrameDrawer.h"

#include "engine/platform/Device.h"
#include "engine/ui/UiRenderer.h"

namespace tiptoe {

void FrameDrawer::Draw() {
    // What the interface hides wholly is left undrawn, and the interface is painted while the world is finished.
    world.Draw(Device::Current().screenWidth, Device::Current().screenHeight, HiddenByUi(), PaintUi);
    DrawUi();
}

void FrameDrawer::DrawWorld() { world.Draw(Device::Current().screenWidth, Device::Current().screenHeight); }

}  // namespace tiptoe
