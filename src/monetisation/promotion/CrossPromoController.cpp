/*
 * Runs one promotion slot in two halves that meet in `Apps`. Loading reads a kept list or
 * downloads one, fetches the pictures one after another and adds an entry once its picture is on
 * disk. Showing picks an entry, or a clip of the shared video manager, fills the panel and arms
 * the next refresh. The long waits are coroutines held in SequenceSlot members. The downloads
 * share `request`, `answer` and `imageArrived`, so they must run one at a time. Pictures are
 * deleted at quit or with the component, while the kept list stays for the next run.
 */
#include "monetisation/promotion/CrossPromoController.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/TweenPlayer.h"
#include "engine/base/BackgroundWork.h"
#include "engine/base/Fault.h"
#include "engine/cinematics/VideoPlayer.h"
#include "engine/math/Random.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "monetisation/ads/AdsManager.h"
#include "monetisation/promotion/IH_AdsManager.h"
#include "monetisation/promotion/IH_VideoAdsManager.h"
#include "monetisation/promotion/InhouseAdsHost.h"
#include "monetisation/promotion/LevelsAdsHandler.h"
#include "monetisation/promotion/PromoSettings.h"

namespace tiptoe {
namespace {

constexpr int kCount = 5;
/// The game's own icon among the sprites.
constexpr std::string_view kAppIcon = "icon";
constexpr size_t kLongestName = 16;
/// Width over height of the app-open card's picture: square on a tablet, wide on a phone.
constexpr float kTabletPicture = 1, kPhonePicture = 1.8f;

}  // namespace

// The registered names are strings apart from the members, so renaming a member in C++ leaves its
// registered name as it was. `IsShowing`, `LastIndex` and `SelectedIndex` are running state,
// listed beside the settings.
void CrossPromoController::Describe(Type<CrossPromoController>& type) {
    using T = CrossPromoController;
    type.Field("ShowAdOnStart", &T::ShowAdOnStart).Field("RefreshTime", &T::RefreshTime);
    type.Field("DescriptorUrl", &T::DescriptorUrl).Field("LogOn", &T::LogOn).Field("PromoWindow", &T::PromoWindow);
    type.Field("PlayBtn", &T::PlayBtn).Field("OkBtn", &T::OkBtn).Field("PromoImage", &T::PromoImage);
    type.Field("inHouse", &T::inHouse).Field("UseOldFile", &T::UseOldFile).Field("GAString", &T::GAString);
    type.Field("AppName", &T::AppName).Field("AppIcon", &T::AppIcon);
    type.Field("AppOpenAppName", &T::AppOpenAppName).Field("AppOpenAppIcon", &T::AppOpenAppIcon);
    type.Field("IsShowing", &T::IsShowing).Field("LastIndex", &T::LastIndex).Field("SelectedIndex", &T::SelectedIndex);
    type.Operation("FetchInhouseData", &T::FetchInhouseData).Operation("ShowAd", &T::ShowAd);
    type.Operation("HideInhouseAd", &T::HideInhouseAd).Operation("InhouseAnalytics", &T::InhouseAnalytics);
    type.Operation("ShowBanner", &T::ShowBanner).Operation("HideNativeBanner", &T::HideNativeBanner);
    type.Operation("ResetAd", &T::ResetAd).Property("CanShowVideoAd", &T::CanShowVideoAd);
    type.BoundInContent({"ShowBanner", "HideNativeBanner"});
}

void CrossPromoController::OnCreate() {
    // Every slot and the video manager do this when they are created, so it must leave alone what
    // the present run has already fetched.
    Utils::RemoveEarlierDownloads();
    Application::OnQuit().Add(this, [this] { Utils::DeleteFiles(downloadedFiles); });
    // Once, here: a show that subscribed again would refresh once more for every earlier show.
    if (VideoPlayer* player = Player()) player->OnPrepared.Add(this, &CrossPromoController::OnVideoPrepared);
}

// The window is hidden first and stays so until a show puts it up. A slot with `UseOldFile` begins
// loading by itself; the others wait for FetchInhouseData to be called.
void CrossPromoController::OnStart() {
    if (PromoWindow) PromoWindow->SetActive(false);
    // Returning here matters: a load must not be started on an object that is about to go.
    if (ShowAdOnStart && Inhouse_Diabled()) return Owner().Destroy();
    if (UseOldFile) loading.Restart(*this, HandleResponseFromOldFile());
}

void CrossPromoController::OnDisable() {
    if (VideoPlayer* player = Player(); player && player->IsPlaying()) player->Stop();
}

void CrossPromoController::OnDestroy() {
    // The files are the slot's own: they go with it, as they would at quit.
    Utils::DeleteFiles(downloadedFiles);
}

// The device is not asked: the answer is true just for the game's own identifier. Both loaders use
// it to keep the game from promoting itself.
bool CrossPromoController::isAppInstalled(std::string_view bundleID) const {
    if (LogOn) Log::Info(" ********LaunchOtherApp {}", bundleID);
    return bundleID == Application::Identifier();
}

// A host that throws counts as one with in-house ads on, so the callers need no handler of their
// own.
bool CrossPromoController::Inhouse_Diabled() const {
    try {
        return InhouseAdsHost::Current().InhouseDisabled();
    } catch (const std::exception&) {
        return false;
    }
}

// Takes the same sequence slot as the cached load that OnStart may have begun, because both
// rewrite `descriptor`, `Apps` and `answer`. `IsLoading` reads that slot too.
void CrossPromoController::FetchInhouseData() { loading.Restart(*this, DownloadJsonDescriptor()); }

// Starts from the list that an earlier run kept; with no such file it does the same as a fresh
// download. The read is capped at the size allowed for a downloaded descriptor.
Sequence CrossPromoController::HandleResponseFromOldFile() {
    if (!Utils::ConfigFileExists(inHouse)) {
        Sequence download = DownloadJsonDescriptor();
        co_await std::move(download);
        co_return;
    }
    std::error_code error;
    const std::optional<std::string> cached =
        ReadRegularFile(Utils::GetSettingsFilePath(inHouse), error, PromoLimits::Current().descriptor.maxBytes);
    descriptor = ParseResponse(cached.value_or(""));
    Apps.clear();
    for (int index = 0; index < descriptor.AppsCount; ++index) {
        // A copy, which stays valid over the wait below whatever happens to `descriptor`.
        const AppItem item = descriptor.Items[index];
        if (isAppInstalled(item.Id)) continue;
        // The pictures of the last run went at its end: an entry shows only once its picture is here again.
        if (!Utils::IsFileReadable(Utils::GetImagePath(inHouse, item.Id))) {
            Sequence download = downloadImage(index);
            co_await std::move(download);
            if (!imageArrived) continue;
        }
        Apps.push_back(item);
    }
    if (!Apps.empty() && ShowAdOnStart) ShowAd();
    co_await NextFrame();
}

Sequence CrossPromoController::DownloadJsonDescriptor() {
    // The scene may name a list of its own; otherwise the configuration names the kind's, or none.
    const std::string url = DescriptorUrl.empty() ? PromoSettings::Get().Descriptor(inHouse) : DescriptorUrl;
    if (url.empty()) co_return;
    // The loop below looks at nothing but `answer`, so Ask has to leave it empty until the
    // response is in. One left over from an earlier request would end the wait at once.
    request = Ask(url, PromoLimits::Current().descriptor, answer);
    while (!answer) co_await NextFrame();
    request = nullptr;
    // A failed download returns before `Apps` is touched, so a slot that already has entries can
    // go on showing them.
    if (!answer->Succeeded()) {
        if (LogOn) Log::Error("CrossPromo: WWW error: {}", answer->Describe());
        co_return;
    }
    if (LogOn) Log::Info("CrossPromo: Descriptor downloaded");
    parsedjson = answer->body;
    Sequence handling = HandleResponse(parsedjson);
    co_await std::move(handling);
}

// `json` comes by value so that the coroutine owns its text across the waits. `Apps` is emptied
// before the first picture is fetched and grows with each one, so a show in the middle of a load
// finds the entries that have come so far.
Sequence CrossPromoController::HandleResponse(std::string json) {
    descriptor = ParseResponse(json);
    // Just these two kinds keep their list for HandleResponseFromOldFile. A failed write costs a
    // warning and the load goes on.
    if (inHouse == InHouse::LevelAd || inHouse == InHouse::Icon) {
        // Whole or not at all: a cache cut short by a kill would start the next run from half a list.
        if (const std::error_code error = WriteFileAtomically(Utils::GetSettingsFilePath(inHouse), json)) {
            Log::Warning("CrossPromo: the list could not be kept: {}", error.message());
        }
    }
    Apps.clear();
    if (descriptor.AppsCount <= 0) {
        co_await NextFrame();
        co_return;
    }
    for (int index = 0; index < descriptor.AppsCount; ++index) {
        Sequence download = downloadImage(index);
        co_await std::move(download);
        const AppItem& item = descriptor.Items[index];
        if (imageArrived && !isAppInstalled(item.Id)) Apps.push_back(item);
        if (!imageArrived && LogOn) Log::Error("CrossPromo: Failded to load image");
    }
    if (ShowAdOnStart) ShowAd();
}

// Success is told through `imageArrived` alone. It is cleared first and set on the last line, so
// each early return counts as a failure.
Sequence CrossPromoController::downloadImage(int index) {
    imageArrived = false;
    const AppItem item = descriptor.Items[index];
    const PromoLimits& limits = PromoLimits::Current();
    WebLimits bounds = limits.image;
    // The smaller of the picture limit and the room left for downloads. With a limit of 4 MB, say,
    // and 1 MB of room, the request may bring 1 MB; with no room left it is not made.
    bounds.maxBytes = std::min<std::uintmax_t>(bounds.maxBytes, Utils::DownloadRoom());
    if (bounds.maxBytes == 0) co_return Log::Warning("CrossPromo: the downloads have taken all the room they may");
    request = Ask(item.IconUrl, bounds, answer);
    while (!answer) co_await NextFrame();
    request = nullptr;
    // Too large against a lowered bound is put down to the room, not to the picture. With 1 MB
    // left of a 4 MB limit, a picture of 2 MB ends here; with the full 4 MB free, one of 5 MB goes
    // to the general error below.
    if (answer->outcome == WebResponse::Outcome::TooLarge && bounds.maxBytes < limits.image.maxBytes) {
        co_return Log::Warning("CrossPromo: the downloads have taken all the room they may");
    }
    if (!answer->Succeeded()) {
        if (LogOn) Log::Error("CrossPromo: WWW error: {}", answer->Describe());
        co_return;
    }
    // The header says how large the picture is, before anything is decoded.
    if (const auto size = Utils::PngSize(answer->body);
        size && std::uint64_t{size->first} * size->second > limits.mostPixels) {
        // The product above is taken in 64 bits: 65536 by 65536 is 4294967296, which 32 bits would
        // wrap to 0 and let through. Data that gives no size passes this check and is left to the
        // decoding below.
        if (LogOn)
            Log::Error("CrossPromo: WWW error: the image is {}x{}, larger than any shown", size->first, size->second);
        co_return;
    }
    // Decoding takes a while even so, and the frames go on meanwhile.
    std::future<bool> decoded = BackgroundWork::Start(
        [arrived = answer, most = limits.mostPixels] { return Utils::IsPng(arrived->body, most); });
    while (decoded.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await NextFrame();
    // The work holds its own shared copy of the response, so the bytes live on even if `answer` is
    // replaced while it decodes.
    if (!decoded.get()) {
        if (LogOn) Log::Error("CrossPromo: WWW error: the image is not a PNG");
        co_return;
    }
    const std::filesystem::path path = Utils::GetImagePath(inHouse, item.Id);
    if (const std::error_code error = Utils::KeepDownload(path, answer->body)) {
        Log::Warning(
            "CrossPromo: the image could not be kept: {}",
            error == std::errc::file_too_large ? "the downloads have taken all the room they may" : error.message());
        co_return;
    }
    // A picture fetched again lands on the same path and is listed once. IconOfSlot reads the icon
    // slot's list by position, so a duplicate would shift the icons after it.
    if (std::ranges::find(downloadedFiles, path) == downloadedFiles.end()) downloadedFiles.push_back(path);
    imageArrived = true;
}

// The showing side.

void CrossPromoController::ShowAd() { showSequence.Restart(*this, ShowingInhouseAd()); }

// Tells whether video is possible at all, not whether the chosen clip is there: one entry and one
// finished file in the video manager are enough. ShowingInhouseAd checks the file itself. The two
// banner kinds never take video, and a level tile does so only when its LevelsAdsHandler asks for
// it.
bool CrossPromoController::CanShowVideoAd() const {
    if (Inhouse_Diabled() || inHouse == InHouse::TopBanner || inHouse == InHouse::SmartBanner) return false;
    const IH_VideoAdsManager* videos = IH_VideoAdsManager::Instance.Get();
    if (!videos || videos->Apps.empty() || videos->downloadedFiles.empty()) return false;
    if (inHouse == InHouse::LevelAd) {
        const LevelsAdsHandler* tile = Owner().Get<LevelsAdsHandler>();
        return tile && tile->useVideo;
    }
    return true;
}

// Tries a video first and an image second, and ends quietly when neither can be shown. A
// LevelsAdsHandler on the same object dictates the index; any other slot draws one that differs
// from the last.
Sequence CrossPromoController::ShowingInhouseAd() {
    if (InhouseAdsHost::Current().AdsDisabled() || Inhouse_Diabled()) co_return;
    // A native slot gives way to a full-screen slot that is up, and to the host's own native
    // banner.
    if (inHouse == InHouse::Native) {
        const IH_AdsManager* slots = IH_AdsManager::Instance();
        const bool fullScreenUp =
            slots && ((slots->InHouseAd && slots->InHouseAd->IsShowing) || (slots->Big && slots->Big->IsShowing));
        if (fullScreenUp || InhouseAdsHost::Current().IsNativeBannerShowing()) co_return;
    }
    const LevelsAdsHandler* tile = Owner().Get<LevelsAdsHandler>();

    if (CanShowVideoAd()) {
        const IH_VideoAdsManager& videos = *IH_VideoAdsManager::Instance;
        const int count = static_cast<int>(videos.downloadedFiles.size());
        if (tile) {
            SelectedIndex = tile->GetIndex();
        } else {
            // With the defaults, `LastIndex` is -1 and `SelectedIndex` 0, so the first show takes
            // clip 0 without a draw. The next time both are 0, and it draws until another number
            // comes up. A single clip must skip the loop, which would otherwise never end.
            while (SelectedIndex == LastIndex && count >= 2) {
                SelectedIndex = Random::Range(0, count);
                co_await NextFrame();
            }
        }
        // A tile may ask for a video that the list did not bring; then it shows its image.
        if (SelectedIndex >= 0 && SelectedIndex < static_cast<int>(videos.Apps.size()) &&
            Utils::IsFileReadable(Utils::GetVideoPath(SelectedIndex))) {
            LastIndex = SelectedIndex;
            const AppItem entry = videos.Apps[SelectedIndex];
            VideoPlayer* player = Player();
            // Player finds its component through VideoObject, so a player that is not null means a
            // video object that is not null either. That is why the object is used unchecked
            // below.
            if (!player) co_return;
            VideoObject()->SetActive(true);
            if (inHouse == InHouse::LevelAd) {
                // Each level tile gets a texture of its own, made once and used again, so that the
                // clip of one tile does not appear on another.
                if (!renderTexture) renderTexture = Texture::Blank(512, 512);
                player->targetTexture = renderTexture;
            }
            if (!player->targetTexture) player->targetTexture = Texture::Blank(512, 512);
            if (Image* raw = VideoObject()->Get<Image>()) raw->SetTexture(player->targetTexture);
            player->SetFile(Utils::GetVideoPath(SelectedIndex).string());
            if (PromoWindow) PromoWindow->SetActive(true);
            // No refresh is armed in this branch: the length of the clip is known only once it is
            // prepared, and OnVideoPrepared then calls ResetAd.
            player->Prepare();
            if (inHouse == InHouse::LevelAd || inHouse == InHouse::Icon) SetAnimatorOnFrame(false);
            ShowCommon(entry);
            co_return;
        }
        if (!tile) co_return;
    }

    if (Apps.empty()) co_return;
    const int count = static_cast<int>(Apps.size());
    if (tile) {
        SelectedIndex = tile->GetIndex();
        // Fewer entries than tiles: this tile has nothing of its own to show.
        if (SelectedIndex < 0 || SelectedIndex >= count) co_return;
    } else {
        // A new list may be shorter than the last: index 4, left from five entries, is out of
        // range with three and goes back to 0.
        if (SelectedIndex >= count) SelectedIndex = 0;
        while (SelectedIndex == LastIndex && count >= 2) {
            SelectedIndex = Random::Range(0, count);
            co_await NextFrame();
        }
    }
    LastIndex = SelectedIndex;
    // Armed before the picture is looked up, so that a slot that refreshes tries again even when
    // the show ends below for want of a picture.
    ResetAd(RefreshTime);
    if (GAString != "Banner") {
        if (Object* video = VideoObject()) video->SetActive(false);
    }
    const AppItem entry = Apps[SelectedIndex];
    const Asset<Sprite> picture = Utils::GetPromoSprite(inHouse, entry.Id);
    // The picture went from the disk since it came: nothing to show until the next list.
    if (!picture) co_return;
    if (PromoImage) PromoImage->sprite = picture;
    if (inHouse == InHouse::LevelAd || inHouse == InHouse::Icon) SetAnimatorOnFrame(true);
    ShowCommon(entry);
}

// Both branches end here. `SelectedIndex` must be set by then, because the small icon is looked up
// by it and not by `entry`.
void CrossPromoController::ShowCommon(const AppItem& entry) {
    btnACtion = getBtnAction(entry.Id);
    if (PlayBtn) {
        // Each refresh passes here. Without the removal, a tap after three shows would count three
        // clicks and open the store page three times.
        PlayBtn->RemoveListeners();
        PlayBtn->onClick.Add(this, &CrossPromoController::InhouseAnalytics);
        PlayBtn->onClick.Add(this, [this] {
            if (btnACtion) btnACtion();
        });
    }
    InhouseAdsHost& host = InhouseAdsHost::Current();
    const IH_AdsManager* slots = IH_AdsManager::Instance();
    const bool nativeUp = (slots && slots->Native && slots->Native->IsShowing) || host.CanShowNativeAd();
    if (inHouse == InHouse::AppOpen || inHouse == InHouse::InhouseAd) {
        if (AppOpenAppName) AppOpenAppName->SetText(entry.AppTitle);
        if (AppOpenAppIcon) {
            if (TweenPlayer* tweens = AppOpenAppIcon->Owner().Get<TweenPlayer>()) {
                tweens->Restart(inHouse == InHouse::AppOpen ? "AppOpen_Icon" : "Inhouse_Icon");
            }
            const Asset<Sprite> icon = IconOfSlot(SelectedIndex);
            AppOpenAppIcon->Owner().SetActive(static_cast<bool>(icon));
            if (icon) AppOpenAppIcon->sprite = icon;
        }
        // HideInhouseAd asks for the native ad again for these same two kinds, so a kind added to
        // one place belongs in the other.
        if (nativeUp) host.HideNativeBanner();
    }
    if (inHouse == InHouse::AppOpen) {
        std::string product = Application::ProductName();
        // A name of 16 bytes stays whole. "Hide and Seek Adventure" is cut to its first 16 and
        // becomes "Hide and Seek Ad...", 19 in all.
        if (product.size() > kLongestName) {
            product.resize(kLongestName);
            product.append("...");
        }
        if (AppName) AppName->SetText(product);
        if (AppIcon) {
            if (const Asset<Sprite> own = GetAppIcon()) AppIcon->sprite = own;
        }
        if (AspectRatioFitter* fitter = PromoImage ? PromoImage->Owner().Get<AspectRatioFitter>() : nullptr) {
            const bool tablet = DeviceTypeChecker::GetDeviceType() == ENUM_Device_Type::Tablet;
            fitter->SetAspectRatio(tablet ? kTabletPicture : kPhonePicture);
        }
    }
    if (inHouse == InHouse::InhouseAd) {
        counter.Restart(*this, CloseCounter());
        // With no clip to show, the object two levels above the name is switched off. A name that
        // sits less deep is left alone.
        if (!CanShowVideoAd() && AppOpenAppName) {
            if (Object* up = AppOpenAppName->Owner().Parent(); up && up->Parent()) up->Parent()->SetActive(false);
        }
    }
    if (PromoWindow) PromoWindow->SetActive(true);
    IsShowing = true;
}

Asset<Sprite> CrossPromoController::GetAppIcon() {
    Asset<Sprite> icon = Assets::Load<Sprite>(kAppIcon);
    if (!icon) Faults::Report("CrossPromoController", fmt::format("Icon not found at path: {}", kAppIcon));
    return icon;
}

Asset<Sprite> CrossPromoController::IconOfSlot(int index) const {
    const IH_AdsManager* slots = IH_AdsManager::Instance();
    // The icon slot may be missing, or have fewer images than this slot has entries.
    if (!slots || !slots->Icon || index < 0 || index >= static_cast<int>(slots->Icon->downloadedFiles.size())) {
        return nullptr;
    }
    return Utils::GetSprite(slots->Icon->downloadedFiles[index]);
}

// Locks the close button while a count runs on it. Its children are taken by position: ring,
// cross, count. The 5 stands for one second, then the loop shows 5, 4, 3, 2, 1 and 0 for a second
// each, and half a second follows once the cross is up. The button can thus be pressed after 1 + 6
// + 0.5 = 7.5 seconds.
Sequence CrossPromoController::CloseCounter() {
    if (!OkBtn) co_return;
    const List<Object*>& parts = OkBtn->Owner().Children();
    if (parts.size() < 3) co_return Log::Warning("CrossPromo: the close button lacks its ring, cross and count");
    Image* ringImage = parts[0]->Get<Image>();
    Text* count = parts[2]->Get<Text>();
    OkBtn->SetInteractable(false);
    if (ringImage) ringImage->fill = 0;
    parts[0]->SetActive(true);
    parts[1]->SetActive(false);
    if (count) count->SetText(std::to_string(kCount));
    parts[2]->SetActive(true);
    co_await RealSeconds(1);

    // An earlier tween on the same ring is ended first, or two would pull at one fill. The new one
    // takes five seconds, so the ring is full as the text turns to 0, a second before the loop
    // ends. Both run in real time and so keep together.
    if (ringImage) {
        ring.Kill();
        ring =
            Tween::To(*ringImage, ringImage->fill, 1.f, static_cast<float>(kCount)).WithEase(Ease::Linear).InRealTime();
    }
    for (int left = kCount; left >= 0; --left) {
        if (count) count->SetText(std::to_string(left));
        co_await RealSeconds(1);
    }
    parts[1]->SetActive(true);
    parts[2]->SetActive(false);
    parts[0]->SetActive(false);
    co_await RealSeconds(0.5f);
    OkBtn->SetInteractable(true);
    if (btnACtion) btnACtion();
}

// The refresh wait has to be stopped, or the slot would come back by itself after it was hidden.
// Stopping the count keeps it from running on behind a closed window.
void CrossPromoController::HideInhouseAd() {
    refreshWait.Stop();
    counter.Stop();
    if (PromoWindow) PromoWindow->SetActive(false);
    IsShowing = false;
    if (VideoPlayer* player = Player(); player && player->IsPlaying()) player->Stop();
    InhouseAdsHost& host = InhouseAdsHost::Current();
    if ((inHouse == InHouse::InhouseAd || inHouse == InHouse::AppOpen) && host.CanShowNativeAd()) host.ShowNativeAd();
}

// The two kinds that return here do not refresh themselves. For the others, Restart replaces a
// wait that is still pending, so an early show moves the refresh instead of adding a second one.
void CrossPromoController::ResetAd(float refreshSeconds) {
    if (inHouse == InHouse::InhouseAd || inHouse == InHouse::LevelAd) return;
    refreshWait.Restart(*this, RefreshAfter(refreshSeconds));
}

Sequence CrossPromoController::RefreshAfter(float seconds) {
    co_await RealSeconds(seconds);
    ShowAd();
}

// A clip of 12.5 seconds is followed by the next show after 12.5 seconds. A length of 0, infinity
// or NaN gives `RefreshTime`, which is 5 unless set otherwise.
void CrossPromoController::OnVideoPrepared() {
    // A clip that does not say how long it is refreshes as an image would, never at once.
    const VideoPlayer* player = Player();
    const float length = player ? player->Duration() : 0;
    ResetAd(std::isfinite(length) && length > 0 ? length : RefreshTime);
}

// Video or image is told by whether the player runs at the moment of the tap, so this has to be
// called before anything stops the clip. ShowCommon adds it ahead of the store action.
void CrossPromoController::InhouseAnalytics() {
    const VideoPlayer* player = Player();
    const bool video = player && player->IsPlaying();
    AdsManager::Analytics(fmt::format("{}{} Inhouse Clicked", video ? "Video " : "Image ", NameOf(inHouse)));
}

// The identifier is captured by value, so the action outlives the list it came from. The store
// address is asked for at the tap, so a configuration that arrives after the show still counts.
std::function<void()> CrossPromoController::getBtnAction(const std::string& id) const {
    return [id] {
        const std::string store = InhouseAdsHost::Current().StoreAddress();
        if (store.empty()) return Log::Info("CrossPromo: no store page is configured for {}", id);
        Application::OpenUrl(store + "/store/apps/details?id=" + id);
    };
}

void CrossPromoController::ShowBanner() { InhouseAdsHost::Current().ShowBanner(); }

void CrossPromoController::HideNativeBanner() { nativeBannerRun.Restart(*this, RepeatHideNativeBanner()); }

// Hides at 0, 0.25, 0.5 and so on up to 1.75 seconds, eight times in all, so a banner that comes
// up between two of these calls is hidden by the next.
Sequence CrossPromoController::RepeatHideNativeBanner() {
    for (float waited = 0; waited < 2; waited += 0.25f) {
        InhouseAdsHost::Current().HideNativeBanner();
        co_await RealSeconds(0.25f);
    }
}

// The animation sits on the parent of the picture, not on the picture itself. It runs for images
// and is switched off for videos.
void CrossPromoController::SetAnimatorOnFrame(bool on) {
    if (!PromoImage) return;
    if (Object* frame = PromoImage->Owner().Parent()) {
        if (ClipPlayer* animator = frame->Get<ClipPlayer>()) animator->SetEnabled(on);
    }
}

// The video object must be the first child of `PromoImage`. Another child placed before it would
// leave the slot without a player.
Object* CrossPromoController::VideoObject() const {
    if (!PromoImage) return nullptr;
    const List<Object*>& children = PromoImage->Owner().Children();
    return children.empty() ? nullptr : children.front();
}

// Null when the picture, its first child or the VideoPlayer on that child is missing, which is
// normal for a slot that shows images alone. Callers have to check.
VideoPlayer* CrossPromoController::Player() const {
    const Object* video = VideoObject();
    return video ? video->Get<VideoPlayer>() : nullptr;
}

}  // namespace tiptoe
