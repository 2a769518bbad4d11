#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace tiptoe {

/// The kind of an in-house slot. Its name goes into file names and analytics events.
enum class InHouse { TopBanner, SmartBanner, Icon, Big, Native, InhouseAd, AppOpen, LevelAd };
std::string_view NameOf(InHouse kind);

/// One promoted application of a descriptor.
struct AppItem {
    std::string AppTitle;
    /// Its image, or its video in the video descriptor.
    std::string IconUrl;
    std::string Id;
};

struct CrossPromoDescriptor {
    int AppsCount = 0;
    int Version = 0;
    std::vector<AppItem> Items;
};

/// How far the downloads of the in-house slots may go.
struct PromoLimits {
    static PromoLimits& Current();

    WebLimits descriptor{.connectSeconds = 5, .totalSeconds = 15, .maxBytes = 1 << 20, .maxRedirects = 3};
    WebLimits image{.connectSeconds = 5, .totalSeconds = 20, .maxBytes = 4 << 20, .maxRedirects = 3};
    WebLimits video{.connectSeconds = 5, .totalSeconds = 60, .maxBytes = 32 << 20, .maxRedirects = 3};
};

/// Asks for `url`, emptying `answer`, where the answer lands in a later frame. The request must not outlive `answer`.
[[nodiscard]] std::shared_ptr<WebRequest> Ask(std::string url, const WebLimits& limits,
                                              std::shared_ptr<WebResponse>& answer);

/// Reads a descriptor: the array "AppsList-Android" of objects with "AppTitle", "IconUrl" and "Id". Entries whose
/// identifier is not an application's, or whose title is too long to show, are left out and logged; anything that is
/// not such a text gives no entries.
CrossPromoDescriptor ParseDescriptor(std::string_view json);
/// Letters, digits and "_" in parts joined by ".", as store identifiers are: nothing that could leave a folder.
bool IsApplicationId(std::string_view id);

/// The files of the in-house slots, all in the data folder and none below it.
namespace Utils {

std::filesystem::path GetSettingsFilePath(InHouse kind);
bool ConfigFileExists(InHouse kind);
/// For an identifier that passed `IsApplicationId`.
std::filesystem::path GetImagePath(InHouse kind, std::string_view id);
std::filesystem::path GetVideoPath(int index);
/// Nothing when the file is missing or is not a PNG.
Asset<Texture> LoadPNG(const std::filesystem::path& path);
Asset<Sprite> SpriteFromTex2d(Asset<Texture> texture);
Asset<Sprite> GetPromoSprite(InHouse kind, std::string_view id);
Asset<Sprite> GetSprite(const std::filesystem::path& path);
/// The bytes begin as a PNG's do and decode.
bool IsPng(std::string_view bytes);
bool IsFileReadable(const std::filesystem::path& filePath);
/// Removes each that still exists.
void DeleteFiles(std::vector<std::filesystem::path>& files);

}  // namespace Utils

enum class ENUM_Device_Type { Tablet, Phone, other };

namespace DeviceTypeChecker {

float DeviceDiagonalSizeInInches();
ENUM_Device_Type GetDeviceType();

}  // namespace DeviceTypeChecker

}  // namespace tiptoe
