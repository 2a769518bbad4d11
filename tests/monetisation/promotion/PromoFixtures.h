#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "support/LocalWebServer.h"
#include "support/TestRun.h"

namespace tiptoe {

/// A small PNG of one colour, as a promoted game's picture.
inline std::string Png(const TestRun& run, Vec4 color, int width = 16, int height = 9) {
    Bitmap picture(width, height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) picture.Set(x, y, x < width / 2 ? color : Vec4(1, 1, 1, 1));
    }
    const std::filesystem::path file = run.DataFolder() / "made.png";
    EXPECT_TRUE(picture.SavePng(file));
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    in.close();
    std::filesystem::remove(file);
    return bytes;
}

/// Half a second of video at ten pictures a second, or at the rate given.
inline std::string TinyVideo(std::string_view rate = "10:1") {
    std::string video = fmt::format("YUV4MPEG2 W16 H8 F{} Ip C444\n", rate);
    for (int brightness : {16, 70, 125, 180, 235}) {
        video += "FRAME\n" + std::string(16 * 8, static_cast<char>(brightness)) + std::string(2 * 16 * 8, '\x80');
    }
    return video;
}

/// A clip that says neither its frame rate nor its length: five pictures, every one stamped at the same moment, in
/// the plainest container that allows it.
inline std::string ClipWithoutRate() {
    const auto element = [](std::string_view id, const std::string& payload) {
        std::string out(id);
        out += '\x01';  // the size in eight bytes
        for (int shift = 48; shift >= 0; shift -= 8) out += static_cast<char>((payload.size() >> shift) & 0xff);
        return out + payload;
    };
    const auto number = [](unsigned value) { return std::string(1, static_cast<char>(value)); };
    constexpr int kWidth = 16, kHeight = 8;
    const std::string header =
        element("\x1a\x45\xdf\xa3",
                element("\x42\x82", "matroska") + element("\x42\x87", number(4)) + element("\x42\x85", number(2)));
    const std::string info = element("\x15\x49\xa9\x66", element("\x2a\xd7\xb1", "\x0f\x42\x40"));
    const std::string video = element(
        "\xe0", element("\xb0", number(kWidth)) + element("\xba", number(kHeight)) + element("\x2e\xb5\x24", "I420"));
    const std::string track =
        element("\xae", element("\xd7", number(1)) + element("\x73\xc5", number(1)) + element("\x83", number(1)) +
                            element("\x86", "V_UNCOMPRESSED") + video);
    std::string blocks;
    for (int brightness : {16, 80, 140, 200, 235}) {
        const std::string picture =
            std::string(kWidth * kHeight, static_cast<char>(brightness)) + std::string(kWidth * kHeight / 2, '\x80');
        blocks += element("\xa3", std::string("\x81\x00\x00\x80", 4) + picture);
    }
    const std::string cluster = element("\x1f\x43\xb6\x75", element("\xe7", std::string(1, '\0')) + blocks);
    return header + element("\x18\x53\x80\x67", info + element("\x16\x54\xae\x6b", track) + cluster);
}

struct Entry {
    std::string title, icon, id;
};

/// A descriptor as the slots read it.
inline std::string Descriptor(const std::vector<Entry>& entries) {
    nlohmann::json list = nlohmann::json::array();
    for (const Entry& entry : entries)
        list.push_back({{"AppTitle", entry.title}, {"IconUrl", entry.icon}, {"Id", entry.id}});
    return nlohmann::json{{"AppsList-Android", list}}.dump();
}

/// Every file and folder the data folder holds, by name.
inline std::vector<std::string> DataFiles(const TestRun& run) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(run.DataFolder())) {
        names.push_back(std::filesystem::relative(entry.path(), run.DataFolder()).string());
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace tiptoe
