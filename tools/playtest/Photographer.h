#pragma once

#include <filesystem>

#include "app/FrameDrawer.h"
#include "engine/platform/OffscreenContext.h"

namespace tiptoe::playtest {

/// Draws the game offscreen and saves the pictures.
class Photographer {
public:
    explicit Photographer(std::filesystem::path folder);

    void Shoot(const std::filesystem::path& name, bool withInterface);

private:
    std::filesystem::path folder;
    OffscreenContext context;
    FrameDrawer drawer;
};

}  // namespace tiptoe::playtest
