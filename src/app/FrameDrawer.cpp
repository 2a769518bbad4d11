#include "app/FrameDrawer.h"

#include "engine/platform/Device.h"

namespace tiptoe {

void FrameDrawer::Draw() { DrawWorld(); }

void FrameDrawer::DrawWorld() { world.Draw(Device::Current().screenWidth, Device::Current().screenHeight); }

}  // namespace tiptoe
