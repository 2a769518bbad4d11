/*
 * Decodes, edits, shrinks and saves pictures held as rows of four-byte pixels without padding.
 * `Get` and `Set` convert between bytes and 0 to 1, while `Halved` works on the bytes directly.
 * Reading and writing files is left to stb, with failures logged here.
 */
#include "engine/render/Bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <fstream>

#include "engine/base/Log.h"

namespace tiptoe {
namespace {

constexpr int kChannels = 4;
constexpr int kLargestSide = 8192;

}  // namespace

// The cast comes first so that the product is computed as `size_t`, not `int`. The pixels start as
// zeros, which is clear black.
Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height * kChannels) {}

std::optional<Bitmap> Bitmap::Decode(std::span<const std::uint8_t> bytes) {
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0;
    // Reads only the header, so that an oversized picture is turned down before memory is taken
    // for its pixels.
    const bool fits = stbi_info_from_memory(bytes.data(), length, &width, &height, nullptr) &&
                      std::max(width, height) <= kLargestSide;
    stbi_uc* decoded =
        fits ? stbi_load_from_memory(bytes.data(), length, &width, &height, nullptr, kChannels) : nullptr;
    if (!decoded) {
        Log::Warning("An image of {} bytes is damaged or too large, and is skipped", bytes.size());
        return std::nullopt;
    }
    Bitmap bitmap(width, height);
    // stb converts to four channels whatever the file holds, so its buffer has exactly the size of
    // `pixels`. It belongs to stb and must be freed after the copy.
    std::copy_n(decoded, bitmap.pixels.size(), bitmap.pixels.begin());
    stbi_image_free(decoded);
    return bitmap;
}

Vec4 Bitmap::Get(int x, int y) const {
    const std::uint8_t* pixel = At(x, y);
    return Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.f;
}

void Bitmap::Set(int x, int y, Vec4 color) {
    // The half rounds to the nearest byte: 0.5 becomes 128, and 1 becomes 255.5, cut to 255.
    for (int i = 0; i < kChannels; ++i) At(x, y)[i] = static_cast<std::uint8_t>(Clamp01(color[i]) * 255 + 0.5f);
}

Bitmap Bitmap::Halved() const {
    Bitmap half(std::max(width / 2, 1), std::max(height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        // An odd row or column left over at the end goes unseen, as in a driver's own halving.
        const std::uint8_t* rows[] = {At(0, 2 * y), At(0, std::min(2 * y + 1, height - 1))};
        for (int x = 0; x < half.width; ++x) {
            // At a width of 1 both columns are column 0, which then counts twice, and the sum
            // still has four terms.
            const int left = 2 * x * kChannels, right = std::min(2 * x + 1, width - 1) * kChannels;
            for (int i = 0; i < kChannels; ++i) {
                const int sum = rows[0][left + i] + rows[0][right + i] + rows[1][left + i] + rows[1][right + i];
                // Adding 2 rounds to nearest: a sum of 6 gives 2, not 1. Without it each halving
                // would darken the picture a little.
                half.At(x, y)[i] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

bool Bitmap::SavePng(const std::filesystem::path& path) const {
    std::ofstream file(path, std::ios::binary);
    const auto append = [](void* stream, void* data, int size) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), size);
    };
    const bool encoded =
        stbi_write_png_to_func(append, &file, width, height, kChannels, pixels.data(), width * kChannels);
    // Closing flushes what is still buffered, so a late write error shows in the check below.
    file.close();
    if (encoded && file) return true;
    Log::Error("Cannot write the picture {}", path.string());
    return false;
}

}  // namespace tiptoe
