#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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
    /// The entries of a list that are taken, pictures and videos alike; the rest are left out.
    int mostEntries = 12;
    /// What the pictures and videos of a run may take in the data folder together. A download that would go past it
    /// is not asked for, or not kept.
    std::uintmax_t mostDownloadBytes = 64 << 20;
    /// The largest picture, as its header gives it, that is decoded at all: 2048 by 1024.
    std::uint64_t mostPixels = 2048 * 1024;
};

/// Asks for `url`, emptying `answer`, where the answer lands in a later frame. The request must not outlive `answer`.
[[nodiscard]] std::shared_ptr<WebRequest> Ask(std::string url, const WebLimits& limits,
                                              std::shared_ptr<WebResponse>& answer);

/// Reads a descriptor: the array "AppsList-Android" of objects with "AppTitle", "IconUrl" and "Id". Entries whose
/// identifier is not an application's, or whose title is too long to show, are left out and logged, and so is every
/// entry after the first `PromoLimits::mostEntries`; anything that is not such a text gives no entries.
CrossPromoDescriptor ParseDescriptor(std::string_view json, int mostEntries = PromoLimits().mostEntries);
/// Letters, digits and "_" in parts joined by ".", as store identifiers are: nothing that could leave a folder.
bool IsApplicationId(std::string_view id);

/// The files of the in-house slots, all in the data folder and none below it.
namespace Utils {

std::filesystem::path GetSettingsFilePath(InHouse kind);
bool ConfigFileExists(InHouse kind);
/// For an identifier that passed `IsApplicationId`.
std::filesystem::path GetImagePath(InHouse kind, std::string_view id);
std::filesystem::path GetVideoPath(int index);
/// Nothing when the file is missing or is not a PNG within `PromoLimits::mostPixels`.
Asset<Texture> LoadPNG(const std::filesystem::path& path);
Asset<Sprite> SpriteFromTex2d(Asset<Texture> texture);
Asset<Sprite> GetPromoSprite(InHouse kind, std::string_view id);
Asset<Sprite> GetSprite(const std::filesystem::path& path);
/// The width and height that a PNG's header gives, read without decoding it; nothing for bytes that are no PNG.
std::optional<std::pair<std::uint32_t, std::uint32_t>> PngSize(std::string_view bytes);
/// The bytes begin as a PNG's do, of at most `mostPixels` by their header, and decode. Safe on any thread.
bool IsPng(std::string_view bytes, std::uint64_t mostPixels);
bool IsFileReadable(const std::filesystem::path& filePath);

/// Keeps a downloaded picture or video at `path`, whole, if the run's downloads have room for it
/// (`PromoLimits::mostDownloadBytes`); `file_too_large` when they have not.
std::error_code KeepDownload(const std::filesystem::path& path, std::string_view bytes);
/// What the run's downloads may still take.
std::uintmax_t DownloadRoom();
/// Removes each that still exists, and gives back the room it took.
void DeleteFiles(std::vector<std::filesystem::path>& files);
/// Removes the pictures and videos that an earlier run left, killed before its quit could remove them. Only the
/// first call of a run does anything, so that nothing this run downloaded goes.
void RemoveEarlierDownloads();

}  // namespace Utils

enum class ENUM_Device_Type { Tablet, Phone, other };

namespace DeviceTypeChecker {

float DeviceDiagonalSizeInInches();
ENUM_Device_Type GetDeviceType();

}  // namespace DeviceTypeChecker

}  // namespace tiptoe
