#pragma once

#include <optional>
#include <string_view>

namespace tiptoe {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

/// From a text such as "1280x720". Empty for anything else, and for a size that no screen has.
std::optional<ScreenSize> ParseScreenSize(std::string_view text);

}  // namespace tiptoe
