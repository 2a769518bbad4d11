#include "monetisation/promotion/PromoFiles.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/render/Bitmap.h"

namespace tiptoe {
namespace {

constexpr std::string_view kListKey = "AppsList-Android";
/// Longer than any store allows, and more than a slot can show.
constexpr size_t kLongestId = 255, kLongestTitle = 200;
constexpr float kPhoneDiagonal = 6.5f;

std::string StringField(const nlohmann::json& item, const char* key) {
    const auto field = item.find(key);
    return field != item.end() && field->is_string() ? field->get<std::string>() : std::string();
}

}  // namespace

PromoLimits& PromoLimits::Current() { return PerRun<PromoLimits>(); }

std::shared_ptr<WebRequest> Ask(std::string url, const WebLimits& limits, std::shared_ptr<WebResponse>& answer) {
    answer = nullptr;
    return WebRequest::Get(
        std::move(url), [&answer](const WebResponse& response) { answer = std::make_shared<WebResponse>(response); },
        limits);
}

std::string_view NameOf(InHouse kind) {
    static constexpr std::string_view names[] = {"TopBanner", "SmartBanner", "Icon",    "Big",
                                                 "Native",    "InhouseAd",   "AppOpen", "LevelAd"};
    return names[static_cast<int>(kind)];
}

bool IsApplicationId(std::string_view id) {
    if (id.empty() || id.size() > kLongestId || id.front() == '.' || id.back() == '.') return false;
    bool afterDot = false;
    for (const char c : id) {
        const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (c == '.' && afterDot) return false;
        if (!word && c != '.') return false;
        afterDot = c == '.';
    }
    return true;
}

CrossPromoDescriptor ParseDescriptor(std::string_view json) {
    CrossPromoDescriptor descriptor;
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object()) return descriptor;
    const auto list = root.find(kListKey);
    if (list == root.end() || !list->is_array()) return descriptor;
    for (const nlohmann::json& element : *list) {
        if (!element.is_object()) continue;
        AppItem item{StringField(element, "AppTitle"), StringField(element, "IconUrl"), StringField(element, "Id")};
        if (!IsApplicationId(item.Id)) {
            Log::Warning("CrossPromo: an entry without an application identifier is left out");
            continue;
        }
        if (item.AppTitle.size() > kLongestTitle) {
            Log::Warning("CrossPromo: the entry {} has a title too long to show and is left out", item.Id);
            continue;
        }
        descriptor.Items.push_back(std::move(item));
    }
    descriptor.AppsCount = static_cast<int>(descriptor.Items.size());
    return descriptor;
}

namespace Utils {

std::filesystem::path GetSettingsFilePath(InHouse kind) {
    return DataFolder::Path() / (std::string(NameOf(kind)) + "_MoreApps.json");
}

bool ConfigFileExists(InHouse kind) { return std::filesystem::is_regular_file(GetSettingsFilePath(kind)); }

std::filesystem::path GetImagePath(InHouse kind, std::string_view id) {
    return DataFolder::Path() / (std::string(NameOf(kind)) + "Image" + std::string(id) + ".png");
}

std::filesystem::path GetVideoPath(int index) { return DataFolder::Path() / fmt::format("tempVideo{}.mp4", index); }

bool IsPng(std::string_view bytes) {
    constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    if (!bytes.starts_with(signature)) return false;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    return Bitmap::Decode({data, bytes.size()}).has_value();
}

Asset<Texture> LoadPNG(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    if (!IsPng(bytes)) return {};
    return Texture::FromPng({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

Asset<Sprite> SpriteFromTex2d(Asset<Texture> texture) { return texture ? Sprite::Of(std::move(texture)) : nullptr; }

Asset<Sprite> GetPromoSprite(InHouse kind, std::string_view id) { return GetSprite(GetImagePath(kind, id)); }

Asset<Sprite> GetSprite(const std::filesystem::path& path) { return SpriteFromTex2d(LoadPNG(path)); }

bool IsFileReadable(const std::filesystem::path& filePath) {
    std::ifstream file(filePath, std::ios::binary);
    char first;
    return file && file.read(&first, 1);
}

void DeleteFiles(std::vector<std::filesystem::path>& files) {
    for (const std::filesystem::path& file : files) {
        std::error_code error;
        std::filesystem::remove(file, error);
    }
    files.clear();
}

}  // namespace Utils

float DeviceTypeChecker::DeviceDiagonalSizeInInches() {
    const Device& device = Device::Current();
    const float width = device.screenWidth / device.dpi, height = device.screenHeight / device.dpi;
    return std::sqrt(width * width + height * height);
}

ENUM_Device_Type DeviceTypeChecker::GetDeviceType() {
    const Device& device = Device::Current();
    const int longer = std::max(device.screenWidth, device.screenHeight);
    const int shorter = std::max(1, std::min(device.screenWidth, device.screenHeight));
    return longer / shorter >= 2 || DeviceDiagonalSizeInInches() <= kPhoneDiagonal ? ENUM_Device_Type::Phone
                                                                                   : ENUM_Device_Type::Tablet;
}

}  // namespace tiptoe
