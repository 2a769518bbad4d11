/*
 * Turns downloaded lists into entries and keeps pictures and videos as files within set bounds.
 * `Ask` fetches and `ParseDescriptor` filters the entries; `IsPng` and `DownloadRoom` tell whether
 * a picture is usable and how much space is left, and `KeepDownload` writes the file. A ledger,
 * one per run, holds the sizes of the kept files: `KeepDownload` adds to it and `DeleteFiles`
 * takes away. Files of an earlier run are not in it and are found by name.
 */
#include "monetisation/promotion/PromoFiles.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/render/Bitmap.h"
#include "monetisation/promotion/PromoSettings.h"

namespace tiptoe {
namespace {

constexpr std::string_view kListKey = "AppsList-Android";
/// Longer than any store allows, and more than a slot can show.
constexpr size_t kLongestId = 255, kLongestTitle = 200;
constexpr float kPhoneDiagonal = 6.5f;

// A missing field and one that is not a text both read as empty. For "Id" this drops the entry; a
// title or address may be empty.
std::string StringField(const nlohmann::json& item, const char* key) {
    const auto field = item.find(key);
    return field != item.end() && field->is_string() ? field->get<std::string>() : std::string();
}

/// What the run's pictures and videos take in the data folder.
struct DownloadLedger {
    std::map<std::filesystem::path, std::uintmax_t> sizes;
    bool tidied = false;

    std::uintmax_t Taken() const {
        std::uintmax_t taken = 0;
        for (const auto& [path, size] : sizes) taken += size;
        return taken;
    }
};

/// A picture ("IconImage", an identifier, ".png") or a video ("tempVideo", a number, ".mp4") of a run.
bool IsDownloadName(std::string_view name) {
    if (name.starts_with("tempVideo") && name.ends_with(".mp4")) {
        // 9 is the length of "tempVideo" and 4 that of ".mp4": "tempVideo12.mp4" leaves "12", and
        // "tempVideo.mp4" leaves nothing and is refused.
        const std::string_view number = name.substr(9, name.size() - 9 - 4);
        return !number.empty() && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
    }
    if (!name.ends_with(".png")) return false;
    // The bound is the last kind of `InHouse`; a kind added after it needs the bound moved for its
    // pictures to be recognised.
    for (int kind = 0; kind <= static_cast<int>(InHouse::LevelAd); ++kind) {
        const std::string prefix = std::string(NameOf(static_cast<InHouse>(kind))) + "Image";
        if (name.starts_with(prefix) && IsApplicationId(name.substr(prefix.size(), name.size() - prefix.size() - 4))) {
            return true;
        }
    }
    return false;
}

}  // namespace

// A copy of the configured limits, made on the first call of a run; changing it leaves
// `PromoSettings` as it was.
PromoLimits& PromoLimits::Current() {
    struct Loaded {
        PromoLimits limits = PromoSettings::Get().limits;
    };
    return PerRun<Loaded>().limits;
}

std::shared_ptr<WebRequest> Ask(std::string url, const WebLimits& limits, std::shared_ptr<WebResponse>& answer) {
    // Emptied first, so that a caller who polls `answer` does not take an earlier response for
    // this one.
    answer = nullptr;
    return WebRequest::Get(
        std::move(url), [&answer](const WebResponse& response) { answer = std::make_shared<WebResponse>(response); },
        limits);
}

std::string_view NameOf(InHouse kind) {
    // In the order of `InHouse`, whose values index it. The names are also keys in promotion.json,
    // so a renamed one has to be renamed there too.
    static constexpr std::string_view names[] = {"TopBanner", "SmartBanner", "Icon",    "Big",
                                                 "Native",    "InhouseAd",   "AppOpen", "LevelAd"};
    return names[static_cast<int>(kind)];
}

bool IsApplicationId(std::string_view id) {
    // Outer dots are refused here and doubled ones in the loop: "com.game_2" passes, while
    // ".game", "game." and "com..game" fail.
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

CrossPromoDescriptor ParseDescriptor(std::string_view json, int mostEntries) {
    CrossPromoDescriptor descriptor;
    // Parsing with exceptions off turns broken text into a discarded value, which is no object and
    // so gives an empty descriptor.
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
        // Checked after the filters, so entries left out do not count: with a limit of 2, a list
        // of good, bad, good, good keeps the first and third and stops at the fourth.
        if (std::ssize(descriptor.Items) >= mostEntries) {
            Log::Warning("CrossPromo: the list names more than {} entries, and the rest are left out", mostEntries);
            break;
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

std::optional<std::pair<std::uint32_t, std::uint32_t>> PngSize(std::string_view bytes) {
    // The signature, then the header chunk: its length, "IHDR", the width and the height, each in four bytes.
    constexpr std::string_view signature = "\x89PNG\r\n\x1a\n", header = "IHDR";
    // 8 bytes of signature and 4 of chunk length put "IHDR" at 12, the width at 16 and the height
    // at 20.
    constexpr size_t kHeaderAt = 12, kSizeAt = 16, kSizeEnd = 24;
    if (bytes.size() < kSizeEnd || !bytes.starts_with(signature) || bytes.substr(kHeaderAt, 4) != header) return {};
    const auto word = [&bytes](size_t at) {
        std::uint32_t value = 0;
        // The highest byte comes first: 00 00 08 00 gives 2048. The cast keeps a byte of 0x80 or
        // more from spreading its sign over the higher bits.
        for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
        return value;
    };
    return std::pair{word(kSizeAt), word(kSizeAt + 4)};
}

bool IsPng(std::string_view bytes, std::uint64_t mostPixels) {
    const auto size = PngSize(bytes);
    // Multiplied in 64 bits, since 65536 by 65536 would wrap to 0 in 32 bits and pass. The test
    // comes before decoding, which would need memory for the whole picture.
    if (!size || std::uint64_t{size->first} * size->second > mostPixels) return false;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    return Bitmap::Decode({data, bytes.size()}).has_value();
}

Asset<Texture> LoadPNG(const std::filesystem::path& path) {
    std::error_code error;
    const std::optional<std::string> bytes = ReadRegularFile(path, error, PromoLimits::Current().image.maxBytes);
    // Pictures are checked as they come; this keeps one that was put there since from being decoded.
    const auto size = bytes ? PngSize(*bytes) : std::nullopt;
    if (!size || std::uint64_t{size->first} * size->second > PromoLimits::Current().mostPixels) return {};
    return Texture::FromPng({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
}

// A null texture gives a null sprite, so a picture that cannot be loaded ends as no sprite in
// `GetSprite`.
Asset<Sprite> SpriteFromTex2d(Asset<Texture> texture) { return texture ? Sprite::Of(std::move(texture)) : nullptr; }

Asset<Sprite> GetPromoSprite(InHouse kind, std::string_view id) { return GetSprite(GetImagePath(kind, id)); }

Asset<Sprite> GetSprite(const std::filesystem::path& path) { return SpriteFromTex2d(LoadPNG(path)); }

bool IsFileReadable(const std::filesystem::path& filePath) {
    std::ifstream file(filePath, std::ios::binary);
    char first;
    // Reading a byte makes an empty file count as unreadable, which opening it alone would not
    // show.
    return file && file.read(&first, 1);
}

std::uintmax_t DownloadRoom() {
    const DownloadLedger& ledger = PerRun<DownloadLedger>();
    const std::uintmax_t most = PromoLimits::Current().mostDownloadBytes;
    // Compared before subtracting: the sizes are unsigned, and a total above the limit would wrap
    // to a huge room.
    return ledger.Taken() >= most ? 0 : most - ledger.Taken();
}

std::error_code KeepDownload(const std::filesystem::path& path, std::string_view bytes) {
    DownloadLedger& ledger = PerRun<DownloadLedger>();
    // A file that comes again takes the place of the one before.
    const auto earlier = ledger.sizes.find(path);
    const std::uintmax_t replaced = earlier == ledger.sizes.end() ? 0 : earlier->second;
    // With a limit of 64 MiB and 60 taken, a 12 MiB file that replaces one of 10 comes to 62 and
    // fits. The ledger changes only after the write has succeeded, so a failed one uses up no
    // room.
    if (ledger.Taken() - replaced + bytes.size() > PromoLimits::Current().mostDownloadBytes) {
        return std::make_error_code(std::errc::file_too_large);
    }
    if (const std::error_code error = WriteFileAtomically(path, bytes)) return error;
    ledger.sizes[path] = bytes.size();
    return {};
}

void DeleteFiles(std::vector<std::filesystem::path>& files) {
    DownloadLedger& ledger = PerRun<DownloadLedger>();
    for (const std::filesystem::path& file : files) {
        std::error_code error;
        std::filesystem::remove(file, error);
        ledger.sizes.erase(file);
    }
    files.clear();
}

void RemoveEarlierDownloads() {
    // Files are matched by name and not by the ledger, so the first call has to come before the
    // run keeps its first download.
    if (std::exchange(PerRun<DownloadLedger>().tidied, true)) return;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder::Path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(error) || !IsDownloadName(name)) continue;
        std::filesystem::remove(entry.path(), error);
        Log::Info("CrossPromo: {} was left by an earlier run and is removed", name);
    }
}

}  // namespace Utils

// 1200 by 1600 pixels at 200 dpi are 6 by 8 inches, a diagonal of 10.
float DeviceTypeChecker::DeviceDiagonalSizeInInches() {
    const Device& device = Device::Current();
    const float width = device.screenWidth / device.dpi, height = device.screenHeight / device.dpi;
    return std::sqrt(width * width + height * height);
}

ENUM_Device_Type DeviceTypeChecker::GetDeviceType() {
    const Device& device = Device::Current();
    const int longer = std::max(device.screenWidth, device.screenHeight);
    // At least 1, because the longer side is divided by it.
    const int shorter = std::max(1, std::min(device.screenWidth, device.screenHeight));
    // The division is in whole numbers: 2340 by 1080 gives 2 and is a phone at any size, while
    // 1920 by 1080 gives 1 and is left to the diagonal, where exactly 6.5 inches is still a phone.
    return longer / shorter >= 2 || DeviceDiagonalSizeInInches() <= kPhoneDiagonal ? ENUM_Device_Type::Phone
                                                                                   : ENUM_Device_Type::Tablet;
}

}  // namespace tiptoe
