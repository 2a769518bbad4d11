/*
 * Decides when the in-house slots may start and keeps the clips that they share. At start it waits
 * for the configuration, then either destroys the slots or has each fetch its list. FetchVideos
 * separately downloads the video list and its clips one after another, through the shared
 * `request` and `answer`. The slots read `Apps` and `downloadedFiles` directly to see whether a
 * clip can be shown.
 */
#include "monetisation/promotion/IH_VideoAdsManager.h"

#include <algorithm>

#include "engine/cinematics/VideoDecoder.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "monetisation/promotion/CrossPromoController.h"
#include "monetisation/promotion/IH_AdsManager.h"
#include "monetisation/promotion/InhouseAdsHost.h"
#include "monetisation/promotion/PromoSettings.h"

namespace tiptoe {
namespace {

constexpr float kWithoutConfiguration = 3;

}  // namespace

void IH_VideoAdsManager::Describe(Type<IH_VideoAdsManager>& type) {
    type.Field("DescriptorUrl", &IH_VideoAdsManager::DescriptorUrl);
    type.Operation("FetchVideos", &IH_VideoAdsManager::FetchVideos);
}

void IH_VideoAdsManager::OnCreate() {
    if (!Instance) Instance = this;
    Utils::RemoveEarlierDownloads();
    Application::OnQuit().Add(this, [this] { Utils::DeleteFiles(downloadedFiles); });
}

void IH_VideoAdsManager::OnDestroy() { Utils::DeleteFiles(downloadedFiles); }

void IH_VideoAdsManager::OnStart() { StartSequence(StartSlots()); }

// The slots must not fetch before the configuration is in, since it can name their lists and turn
// in-house ads off. With a link, this looks once a frame until it has loaded; without one, it
// gives a fixed three seconds.
Sequence IH_VideoAdsManager::StartSlots() {
    InhouseAdsHost& host = InhouseAdsHost::Current();
    if (!host.HasConfigurationLink()) {
        co_await RealSeconds(kWithoutConfiguration);
    } else {
        while (!host.ConfigurationLoaded()) co_await NextFrame();
    }
    IH_AdsManager* slots = IH_AdsManager::Instance();
    if (!slots) co_return;
    if (host.InhouseDisabled()) co_return slots->DestroyCrossPromo();
    for (const Ref<CrossPromoController>& slot : slots->promoControllers) {
        if (slot) slot->FetchInhouseData();
    }
}

void IH_VideoAdsManager::FetchVideos() { loading.Restart(*this, DownloadJsonDescriptor()); }

Sequence IH_VideoAdsManager::DownloadJsonDescriptor() {
    const std::string url = DescriptorUrl.empty() ? PromoSettings::Get().videos : DescriptorUrl;
    if (url.empty()) co_return;
    request = Ask(url, PromoLimits::Current().descriptor, answer);
    while (!answer) co_await NextFrame();
    request = nullptr;
    if (!answer->Succeeded()) co_return Log::Error("CrossPromo: WWW error: {}", answer->Describe());
    Log::Info("CrossPromo: Descriptor downloaded");
    parsedjson = answer->body;

    descriptor = ParseDescriptor(parsedjson, PromoLimits::Current().mostEntries);
    // Filled before any clip has come. The place in this list also names the clip's file, so a
    // failed download leaves the other entries at their own numbers.
    Apps = descriptor.Items;
    for (int index = 0; index < static_cast<int>(Apps.size()); ++index) {
        Sequence download = DownloadVideo(index);
        co_await std::move(download);
    }
}

Sequence IH_VideoAdsManager::DownloadVideo(int index) {
    WebLimits bounds = PromoLimits::Current().video;
    // The bound shrinks as the downloads fill their room. With 30 MB allowed for a clip, say, and
    // 10 MB left, a clip of 20 MB is refused and reported below as a lack of room.
    bounds.maxBytes = std::min<std::uintmax_t>(bounds.maxBytes, Utils::DownloadRoom());
    if (bounds.maxBytes == 0) {
        Log::Warning("CrossPromo: the downloads have taken all the room they may");
        co_return Log::Error("CrossPromo: Failded to load Video");
    }
    // In the video list, `IconUrl` holds the address of the clip.
    request = Ask(Apps[index].IconUrl, bounds, answer);
    while (!answer) co_await NextFrame();
    request = nullptr;
    if (answer->outcome == WebResponse::Outcome::TooLarge && bounds.maxBytes < PromoLimits::Current().video.maxBytes) {
        Log::Warning("CrossPromo: the downloads have taken all the room they may");
        co_return Log::Error("CrossPromo: Failded to load Video");
    }
    if (!answer->Succeeded()) {
        Log::Error("CrossPromo: WWW error: {}", answer->Describe());
        co_return Log::Error("CrossPromo: Failded to load Video");
    }
    std::vector<std::filesystem::path> kept{Utils::GetVideoPath(index)};
    if (const std::error_code error = Utils::KeepDownload(kept.front(), answer->body)) {
        Log::Warning(
            "CrossPromo: the video could not be kept: {}",
            error == std::errc::file_too_large ? "the downloads have taken all the room they may" : error.message());
        co_return Log::Error("CrossPromo: Failded to load Video");
    }
    // What came must play: anything else is no video and goes again.
    if (!VideoDecoder::Open(kept.front())) {
        Utils::DeleteFiles(kept);
        co_return Log::Error("CrossPromo: Failded to load Video");
    }
    const std::filesystem::path path = kept.front();
    // Reached only by a clip that was kept and could be opened, so a file that failed is never
    // counted by CanShowVideoAd.
    downloadedFiles.push_back(path);
}

}  // namespace tiptoe
