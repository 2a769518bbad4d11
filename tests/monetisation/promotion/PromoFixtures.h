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
inline std::string Png(const TestRun& run, Vec4 color) {
    Bitmap picture(16, 9);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) picture.Set(x, y, x < 8 ? color : Vec4(1, 1, 1, 1));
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
