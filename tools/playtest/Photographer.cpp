/*
 * Draws the current frame into an offscreen context, with or without the interface, reads the
 * pixels back and saves them as a PNG under its folder.
 */
#include "Photographer.h"

#include "Failure.h"
#include "engine/platform/Device.h"
#include "engine/render/Environment.h"

namespace tiptoe::playtest {

Photographer::Photographer(std::filesystem::path folder)
    : folder(std::move(folder)), context(Device().screenWidth, Device().screenHeight) {}

void Photographer::Shoot(const std::filesystem::path& name, bool withInterface) {
    const Device& device = Device::Current();
    // A script can change the device between shots, so the size is taken anew for each.
    context.Resize(device.screenWidth, device.screenHeight);
    RenderSettings::Current().fullQualityInSoftware = true;
    withInterface ? drawer.Draw() : drawer.DrawWorld();

    const std::filesystem::path file = folder / name;
    // The name may hold subfolders.
    std::filesystem::create_directories(file.parent_path());
    if (!ReadScreen(device.screenWidth, device.screenHeight).SavePng(file)) {
        throw Failure("cannot write {}", file.string());
    }
}

}  // namespace tiptoe::playtest
