#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "monetisation/ads/LocalAdNetwork.h"

namespace tiptoe {

class Button;
class Slider;
class Text;
class Translator;

/// Where the local networks draw their test ads: a full-screen card for interstitials and rewarded ads, strips at
/// the top edge for banners, a box for the MREC, and the rating dialog. Every one of them says plainly that it is a
/// test ad, and of which network. A full-screen card holds the game still until it is closed, and then gives back the
/// time scale that the game last asked for. What the player reads on them is in the player's language; the ad test
/// panel, which F9 opens, is the developer's and stays in English.
class AdScreen : public Component {
public:
    static void Describe(Type<AdScreen>& type);
    static inline Ref<AdScreen> Instance;

    /// Until the count has run out, an interstitial cannot be closed.
    static constexpr float kCloseAfter = 3;
    /// How long a rewarded ad must be watched for its reward.
    static constexpr float kRewardAfter = 5;

    struct FullScreenAd {
        const void* owner = nullptr;
        std::string network;
        AdFormat format = AdFormat::Interstitial;
        std::function<void()> onReward, onClosed;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    /// False when a card is up already.
    bool OpenFullScreen(FullScreenAd ad);
    bool IsFullScreenOpen() const { return fullScreenOpen; }
    /// The network and kind of the card that is up.
    const std::string& OpenNetwork() const { return current.network; }
    AdFormat OpenFormat() const { return current.format; }
    /// The rewarded ad that is up has been watched long enough for its reward.
    bool IsRewardGiven() const { return rewardGiven; }
    /// The card's close button.
    void CloseFullScreen();

    void PlaceBanner(const void* owner, const std::string& unit, const std::string& network, AdFormat format,
                     BannerPlace place, float width, std::function<void()> onClick);
    void RemoveBanner(const void* owner, const std::string& unit);
    int BannersShown() const { return static_cast<int>(banners.size()); }
    /// Drops every panel and pending call of a network that is gone.
    void Forget(const void* owner);

    /// The rating dialog; the answer is true when the player chose to rate.
    void ShowRating(std::function<void(bool rated)> onResult);
    void AnswerRating(bool rated);
    bool IsRatingOpen() const;

private:
    struct Placed {
        const void* owner;
        std::string unit;
        Ref<Object> panel;
        AdFormat format;
        float width;
        std::function<void()> onClick;
    };

    void ShowCount();
    /// The phrase in the player's language, with the number in place of its "{}".
    std::string Phrase(std::string_view phrase, int number = 0) const;
    /// The texts that carry a number, which the translator cannot find again in the table.
    void Relabel();
    void LabelBanner(Object& panel, AdFormat format, float width);
    /// Whatever the game set the time scale to since, it gets back when the ad closes.
    void TakeScale();
    void FinishFullScreen();
    void ClickBanner(Object& panel);
    /// While a full-screen ad, the card that says one is loading or the rating question is up, the screen lies over
    /// every other canvas, the loading cover's too, as a network's own window does; else at its own place.
    void LayOver();

    Ref<Translator> translator;
    Ref<Object> fullScreen, rewardRow, bannerTemplate, mrecTemplate, banners_, rating, testPanel;
    Ref<Text> networkText, formatText, closeText, rewardText;
    Ref<Button> closeButton;
    Ref<Slider> rewardBar;

    FullScreenAd current;
    bool fullScreenOpen = false, rewardGiven = false;
    double openedAt = 0;
    float scaleBefore = 1;
    int ownOrder = 0;
    std::vector<Placed> banners;
    std::function<void(bool)> ratingResult;
};

}  // namespace tiptoe
