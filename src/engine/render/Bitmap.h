#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace tiptoe {

/// RGBA pixels in memory, four bytes each, the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height);

    /// Decodes a PNG or JPEG. A damaged one is logged and gives nothing.
    static std::optional<Bitmap> Decode(std::span<const std::uint8_t> bytes);

    std::uint8_t* At(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
    /// Channels as 0 to 1.
    Vec4 Get(int x, int y) const;
    void Set(int x, int y, Vec4 color);
    /// Half as wide and high, but at least one pixel: each pixel the average of the two by two that it covers.
    Bitmap Halved() const;
    /// Logs and returns false when the file cannot be written.
    bool SavePng(const std::filesystem::path& path) const;
};

}  // namespace tiptoe
