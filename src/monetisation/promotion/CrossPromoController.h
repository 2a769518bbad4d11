#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"
#include "monetisation/promotion/PromoFiles.h"

namespace tiptoe {

class Button;
class Image;
class Text;
class VideoPlayer;
class WebRequest;
struct WebResponse;

/// One in-house ad slot: a panel that promotes other applications, listed by a descriptor that it downloads with
/// their images. It shows an image, or a video of the video list, refreshes itself, and opens the store page on a tap.
class CrossPromoController : public Component {
public:
    static void Describe(Type<CrossPromoController>& type);

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The data side.
    void FetchInhouseData();
    CrossPromoDescriptor ParseResponse(std::string_view json) const {
        return ParseDescriptor(json, PromoLimits::Current().mostEntries);
    }
    /// Only this game is installed from the store on this machine.
    bool isAppInstalled(std::string_view bundleID) const;
    bool Inhouse_Diabled() const;
    /// The list or its pictures are on their way.
    bool IsLoading() const { return loading.IsRunning(); }

    // The showing side.
    void ShowAd();
    void HideInhouseAd();
    bool CanShowVideoAd() const;
    /// It has an image or a video to show.
    bool HasSomethingToShow() const { return !Apps.empty() || CanShowVideoAd(); }
    void ResetAd(float refreshSeconds);
    void InhouseAnalytics();
    std::function<void()> getBtnAction(const std::string& id) const;
    /// The game's own icon; none, with an error, when the game has none.
    static Asset<Sprite> GetAppIcon();
    void ShowBanner();
    void HideNativeBanner();

    InHouse Kind() const { return inHouse; }
    bool IsShowing = false;
    std::vector<AppItem> Apps;
    std::vector<std::filesystem::path> downloadedFiles;
    CrossPromoDescriptor descriptor;
    int LastIndex = -1;
    int SelectedIndex = 0;
    Ref<Object> PromoWindow;

private:
    friend class LevelsAdsHandler;

    Sequence HandleResponseFromOldFile();
    Sequence DownloadJsonDescriptor();
    Sequence HandleResponse(std::string json);
    /// Fetches one entry's image and answers in `imageArrived`.
    Sequence downloadImage(int index);
    Sequence ShowingInhouseAd();
    Sequence CloseCounter();
    Sequence RefreshAfter(float seconds);
    Sequence RepeatHideNativeBanner();
    void ShowCommon(const AppItem& entry);
    void OnVideoPrepared();
    void SetAnimatorOnFrame(bool on);
    VideoPlayer* Player() const;
    Object* VideoObject() const;
    /// The image of the icon slot at that place, for the full-screen and app-open kinds.
    Asset<Sprite> IconOfSlot(int index) const;

    bool ShowAdOnStart = false;
    float RefreshTime = 5;
    std::string DescriptorUrl;
    bool LogOn = false;
    Ref<Button> PlayBtn, OkBtn;
    Ref<Image> PromoImage;
    InHouse inHouse = InHouse::Big;
    bool UseOldFile = false;
    std::string GAString;
    Ref<Text> AppName, AppOpenAppName;
    Ref<Image> AppIcon, AppOpenAppIcon;
    std::function<void()> btnACtion;
    Asset<Texture> renderTexture;
    std::string parsedjson;

    std::shared_ptr<WebRequest> request;
    std::shared_ptr<WebResponse> answer;
    bool imageArrived = false;
    SequenceSlot nativeBannerRun, refreshWait, showSequence, loading, counter;
    Tween ring;
};

}  // namespace tiptoe
