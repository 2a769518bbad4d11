/*
 * Draws the test ads and the rating question, and holds the game's time while a full-screen card
 * is up. OpenFullScreen stores the ad and the time scale, OnUpdate runs the countdown and pays the
 * reward, and FinishFullScreen restores the scale before it reports the closing. Banners live in a
 * list keyed by owner and unit, which placing, clicking, relabelling and removing all go through.
 * The canvas order is worked out afresh whenever a card or the question opens or closes, and on
 * each late update.
 */
#include "monetisation/ads/AdScreen.h"

#include "core/localisation/Localization.h"
#include "core/localisation/Translator.h"
#include "engine/input/Input.h"
#include "engine/scene/Find.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "monetisation/ads/TolvTimer.h"

namespace tiptoe {
namespace {

// Height per unit of width: a strip 320 wide comes out 50 high, and by the next share a box 300
// wide comes out 250 high.
constexpr float kBannerHeightShare = 50.f / 320;
constexpr float kMrecHeightShare = 250.f / 300;
constexpr float kEdgeMargin = 12;
/// The time scale that holds the game under a full-screen ad. It is told apart from a 0 that the game sets itself
/// meanwhile, such as a pause, which is then the scale that the ad gives back.
constexpr float kHold = 1e-6f;

Align AlignOf(BannerPlace place) {
    switch (place) {
        case BannerPlace::TopLeft: return Align::TopLeft;
        case BannerPlace::TopRight: return Align::TopRight;
        case BannerPlace::BottomLeft: return Align::BottomLeft;
        case BannerPlace::Centre: return Align::Centre;
        case BannerPlace::TopCentre: break;
    }
    return Align::Top;
}

}  // namespace

void AdScreen::Describe(Type<AdScreen>& type) {
    using T = AdScreen;
    type.Field("translator", &T::translator).Field("fullScreen", &T::fullScreen).Field("networkText", &T::networkText);
    type.Field("formatText", &T::formatText).Field("closeButton", &T::closeButton).Field("closeText", &T::closeText);
    type.Field("rewardRow", &T::rewardRow).Field("rewardBar", &T::rewardBar).Field("rewardText", &T::rewardText);
    type.Field("bannerTemplate", &T::bannerTemplate).Field("mrecTemplate", &T::mrecTemplate);
    type.Field("banners", &T::banners_).Field("rating", &T::rating).Field("testPanel", &T::testPanel);
    type.Operation("CloseFullScreen", &T::CloseFullScreen).Operation("AnswerRating", &T::AnswerRating);
}

void AdScreen::OnCreate() {
    if (!Instance) Instance = *this;
    // Must be read before LayOver first raises the canvas, since this is the order it goes back
    // to.
    if (const Canvas* canvas = Owner().Get<Canvas>()) ownOrder = canvas->SortingOrder();
    fullScreen->SetActive(false);
    rating->SetActive(false);
}

void AdScreen::LayOver() {
    constexpr int kOverAll = 1000;
    const AdLoadingPrompt* prompt = Owner().Get<AdLoadingPrompt>();
    const bool loading = prompt && prompt->Panel && prompt->Panel->IsActiveSelf();
    if (Canvas* canvas = Owner().Get<Canvas>())
        canvas->SetSortingOrder(fullScreenOpen || loading || rating->IsActiveSelf() ? kOverAll : ownOrder);
}

void AdScreen::OnStart() { Localization::OnLangaugeSet().Add(this, &AdScreen::Relabel); }

std::string AdScreen::Phrase(std::string_view phrase, int number) const {
    Localization::Init();
    std::string text = translator ? translator->Translate(phrase) : std::string(phrase);
    // Only the first "{}" is filled; a phrase without one ignores the number.
    if (const size_t at = text.find("{}"); at != std::string::npos) text.replace(at, 2, std::to_string(number));
    return text;
}

void AdScreen::Relabel() {
    if (fullScreenOpen) {
        ShowCount();
        // Once the reward is given, the row shows a phrase without a number, which is not
        // rewritten here.
        if (!rewardGiven) rewardText->SetText(Phrase("adWatch", static_cast<int>(kRewardAfter)));
    }
    for (const Placed& placed : banners) {
        if (placed.panel) LabelBanner(*placed.panel, placed.format, placed.width);
    }
}

bool AdScreen::OpenFullScreen(FullScreenAd ad) {
    // Refused before anything is touched, so the card that is up keeps its ad, its count and its
    // callbacks.
    if (fullScreenOpen) return false;
    current = std::move(ad);
    fullScreenOpen = true;
    rewardGiven = false;
    // Real time, because game time all but stands still under the hold and the count would never
    // run out.
    openedAt = Time::RealNow();
    scaleBefore = Time::Scale();
    Time::SetScale(kHold);
    const bool rewarded = current.format == AdFormat::Rewarded;
    networkText->SetText(current.network);
    formatText->SetText(Phrase(rewarded ? "adRewarded" : "adInterstitial"));
    rewardRow->SetActive(rewarded);
    rewardBar->SetValueSilently(0);
    rewardText->SetText(Phrase("adWatch", static_cast<int>(kRewardAfter)));
    ShowCount();
    fullScreen->SetActive(true);
    LayOver();
    return true;
}

// Any scale other than the hold is taken as the game's latest wish. If the game pauses with 0
// under a card that opened at 1, scaleBefore turns from 1 to 0 and the hold is set again, so
// closing the card leaves the game paused.
void AdScreen::TakeScale() {
    if (Time::Scale() == kHold) return;
    scaleBefore = Time::Scale();
    Time::SetScale(kHold);
}

void AdScreen::OnLateUpdate() {
    if (fullScreenOpen) TakeScale();
    // The card that says an ad is loading comes and goes from outside, and lies over every panel while it is up.
    LayOver();
}

void AdScreen::OnUpdate() {
    if (testPanel && Input::KeyDown(Key::F9)) testPanel->SetActive(!testPanel->IsActiveSelf());
    if (!fullScreenOpen) return;
    TakeScale();
    ShowCount();
    if (current.format != AdFormat::Rewarded || rewardGiven) return;
    const float watched = static_cast<float>(Time::RealNow() - openedAt);
    // After 2 of the 5 seconds the bar stands at 0.4.
    rewardBar->SetValueSilently(std::min(watched / kRewardAfter, 1.f));
    if (watched < kRewardAfter) return;
    // Set before the callback runs, so that one card pays its reward once.
    rewardGiven = true;
    rewardText->SetText(Phrase("adEarned"));
    if (current.onReward) current.onReward();
}

// Rounds up, so an interstitial 1.2 seconds old has 1.8 left and shows 2; the button opens at 3
// seconds, never while a number is still showing.
void AdScreen::ShowCount() {
    // A rewarded ad may be left at any time, at the cost of its reward.
    const float left = current.format == AdFormat::Rewarded ? 0 : kCloseAfter - float(Time::RealNow() - openedAt);
    closeButton->SetInteractable(left <= 0);
    closeText->SetText(left <= 0 ? Phrase("promptClose") : Phrase("adCloseIn", static_cast<int>(std::ceil(left))));
}

void AdScreen::CloseFullScreen() {
    // The operation can be called by name as well, so the button's state is checked here too.
    if (!fullScreenOpen || !closeButton->IsInteractable()) return;
    FinishFullScreen();
}

// The scale is taken one last time, in case the game changed it since the last update. The
// callback is moved out before the ad is cleared, and runs last: by then the card counts as
// closed, so the callback may open the next ad without being refused or having it wiped.
void AdScreen::FinishFullScreen() {
    TakeScale();
    fullScreenOpen = false;
    fullScreen->SetActive(false);
    LayOver();
    Time::SetScale(scaleBefore);
    std::function<void()> closed = std::move(current.onClosed);
    current = {};
    if (closed) closed();
}

void AdScreen::PlaceBanner(const void* owner, const std::string& unit, const std::string& network, AdFormat format,
                           BannerPlace place, float width, std::function<void()> onClick) {
    // One owner has at most one banner for a unit, so placing it again replaces the old panel.
    RemoveBanner(owner, unit);
    const bool mrec = format == AdFormat::Mrec;
    Object& panel = Instantiate(mrec ? *mrecTemplate : *bannerTemplate, banners_.Get());
    Widget& widget = panel.Require<Widget>();
    Sizing sizing = widget.GetSizing();
    sizing.anchor = AlignOf(place);
    sizing.size = Vec2(width, width * (mrec ? kMrecHeightShare : kBannerHeightShare));
    // The centred places sit on their anchor without an offset; the corner ones keep clear of the
    // edges.
    const float margin = place == BannerPlace::TopCentre || place == BannerPlace::Centre ? 0 : kEdgeMargin;
    sizing.margin = Insets{Vec2(margin), Vec2(margin)};
    widget.SetSizing(sizing);
    if (Object* label = panel.FindDescendant("Network")) label->Require<Text>().SetText(network);
    LabelBanner(panel, format, width);
    panel.SetActive(true);
    panel.Require<Button>().onClick.Add(this, [this, &panel] { ClickBanner(panel); });
    banners.push_back({owner, unit, panel, format, width, std::move(onClick)});
}

void AdScreen::LabelBanner(Object& panel, AdFormat format, float width) {
    Object* label = panel.FindDescendant("Kind");
    if (!label) return;
    label->Require<Text>().SetText(format == AdFormat::Mrec ? Phrase("adMrec")
                                                            : Phrase("adBanner", static_cast<int>(width)));
}

// The handler is looked up by its panel in the list; a banner placed without one ignores the
// click.
void AdScreen::ClickBanner(Object& panel) {
    for (const Placed& placed : banners) {
        if (placed.panel.Get() == &panel && placed.onClick) return placed.onClick();
    }
}

void AdScreen::RemoveBanner(const void* owner, const std::string& unit) {
    std::erase_if(banners, [&](const Placed& placed) {
        if (placed.owner != owner || placed.unit != unit) return false;
        if (placed.panel) placed.panel->Destroy();
        return true;
    });
}

void AdScreen::Forget(const void* owner) {
    std::erase_if(banners, [&](const Placed& placed) {
        if (placed.owner != owner) return false;
        if (placed.panel) placed.panel->Destroy();
        return true;
    });
    // FinishFullScreen would call onClosed, so the callbacks of the departing owner are dropped
    // first. The card still closes through it, because the game must get its time scale back.
    if (fullScreenOpen && current.owner == owner) {
        current.onClosed = nullptr;
        current.onReward = nullptr;
        FinishFullScreen();
    }
}

void AdScreen::ShowRating(std::function<void(bool)> onResult) {
    ratingResult = std::move(onResult);
    rating->SetActive(true);
    LayOver();
}

bool AdScreen::IsRatingOpen() const { return rating->IsActiveSelf(); }

void AdScreen::AnswerRating(bool rated) {
    if (!IsRatingOpen()) return;
    rating->SetActive(false);
    LayOver();
    // Moved out and cleared before the call, with the dialog already hidden, so the callback may
    // ask again and its new question is kept.
    std::function<void(bool)> result = std::move(ratingResult);
    ratingResult = nullptr;
    if (result) result(rated);
}

}  // namespace tiptoe
