/*
 * Imitates an ad network with a queue of timed answers. Requests change the state of a unit or
 * banner at once and queue the outcome with Later; Update, called once a frame by the owner, runs
 * whatever is due and so reaches the listener. Full-screen units go from Empty through Loading to
 * Ready and back to Empty when shown. Banners are kept apart, each with a serial that ties an
 * answer to the request it belongs to. Panels and full-screen ads are handed to AdScreen, whose
 * callbacks come back through the same queue.
 */
#include "monetisation/ads/LocalAdNetwork.h"

#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "monetisation/ads/AdScreen.h"

namespace tiptoe {
namespace {

/// What one test impression is said to earn, in dollars.
constexpr double kTestRevenue = 0.001;

}  // namespace

LocalAdNetwork::LocalAdNetwork(TestNetworkSettings given) : settings(std::move(given)) {}

LocalAdNetwork::~LocalAdNetwork() {
    // The screen may still hold click, reward and close callbacks that capture this network, so it
    // has to be told before the network is gone.
    if (AdScreen* screen = AdScreen::Instance.Get()) screen->Forget(this);
}

// The frame is kept with the time because a delay of 0 is due at once: asked for in frame 10, it
// is held back in frame 10 and runs in frame 11 at the earliest.
void LocalAdNetwork::Later(float seconds, std::function<void()> call) {
    pending.push_back({Time::RealNow() + seconds, Time::Frame(), std::move(call)});
}

void LocalAdNetwork::Update() {
    const double now = Time::RealNow();
    const uint64_t frame = Time::Frame();
    // An answer may ask for more; those wait for a later frame.
    std::vector<Answer> due;
    // Due answers are moved out of pending before any of them runs, because a call may push to
    // pending and would upset a loop over it.
    std::erase_if(pending, [&](Answer& answer) {
        if (answer.at > now || answer.frame >= frame) return false;
        due.push_back(std::move(answer));
        return true;
    });
    // Sorted by due time, not by order of request: after a slow frame, an answer due at 1.2 s runs
    // before one due at 1.5 s. Stability keeps equal times in the order they were asked for.
    std::stable_sort(due.begin(), due.end(), [](const Answer& a, const Answer& b) { return a.at < b.at; });
    for (Answer& answer : due) answer.call();
}

void LocalAdNetwork::Initialise(std::string_view key) {
    if (initialised || initialising) return;
    if (settings.name.empty()) return Log::Info("No test network is configured to start");
    // A network configured without a key takes any key that is not empty. A refusal reaches the
    // log but not the listener and sets neither flag, so a later call with an accepted key can
    // still start it.
    if (key.empty() || (!settings.key.empty() && key != settings.key)) {
        // The key itself stays out of the log.
        Log::Warning("{} will not start: its key is {}", settings.name,
                     key.empty() ? "missing" : "not the one it takes");
        return;
    }
    initialising = true;
    Later(settings.initSeconds, [this] {
        initialising = false;
        initialised = true;
        if (listener.initialised) listener.initialised();
    });
}

const std::string* LocalAdNetwork::MetaData(const std::string& key) const {
    const auto found = metaData.find(key);
    return found == metaData.end() ? nullptr : &found->second;
}

// A fill set for the unit itself wins over that of its format. At 1 or more it always fills, at 0
// or less never; between them a random number decides, so .25 fills when the draw is below .25.
bool LocalAdNetwork::Fills(AdFormat format, const std::string& unit) {
    const auto own = settings.unitFill.find(unit);
    const float fill = own != settings.unitFill.end() ? own->second : Of(format).fill;
    if (fill >= 1) return true;
    if (fill <= 0) return false;
    return random.Value() < fill;
}

void LocalAdNetwork::Load(AdFormat format, const std::string& unit) {
    // A unit seen for the first time is entered as Empty. One that is Loading or Ready returns
    // silently, with no second answer.
    Unit& state = units[{format, unit}];
    if (state != Unit::Empty) return;
    if (!initialised) {
        // The unit stays Empty here, so it can be loaded again once the network has started.
        Later(0, [this, format, unit] {
            if (listener.loadFailed) listener.loadFailed(format, unit, "the network has not started");
        });
        return;
    }
    state = Unit::Loading;
    // Decided at the request, so a fill changed during the latency affects only later loads.
    const bool filled = Fills(format, unit);
    Later(Of(format).latencySeconds, [this, format, unit, filled] {
        // The state is settled before the listener hears of it, so a listener may ask IsReady or
        // call Load again straight away.
        units[{format, unit}] = filled ? Unit::Ready : Unit::Empty;
        if (filled && listener.loaded) listener.loaded(format, unit);
        if (!filled && listener.loadFailed) listener.loadFailed(format, unit, "no fill");
    });
}

bool LocalAdNetwork::IsReady(AdFormat format, const std::string& unit) const {
    const auto found = units.find({format, unit});
    return found != units.end() && found->second == Unit::Ready;
}

void LocalAdNetwork::Show(AdFormat format, const std::string& unit) {
    const auto fail = [this, format, unit](std::string error) {
        Later(0, [this, format, unit, error] {
            if (listener.displayFailed) listener.displayFailed(format, unit, error);
        });
    };
    if (!IsReady(format, unit)) return fail("no ad is ready");
    // The ad is used up before the attempt, so even one that fails to show needs a new Load.
    units[{format, unit}] = Unit::Empty;
    if (Of(format).failToShow) return fail("the ad would not show");
    AdScreen* screen = AdScreen::Instance.Get();
    AdScreen::FullScreenAd ad{.owner = this, .network = settings.name, .format = format};
    ad.onReward = [this, unit] {
        Later(0, [this, unit] {
            if (listener.rewarded) listener.rewarded(unit);
        });
    };
    // Queued like the reward, so the listener never runs inside the screen's own call.
    ad.onClosed = [this, format, unit] {
        Later(0, [this, format, unit] {
            if (listener.hidden) listener.hidden(format, unit);
        });
    };
    // A missing ad screen counts as no room. The displayed and revenue answers are queued only
    // once the screen has taken the ad.
    if (!screen || !screen->OpenFullScreen(std::move(ad))) return fail("there is no room on the screen");
    Later(0, [this, format, unit] {
        if (listener.displayed) listener.displayed(format, unit);
        if (listener.revenuePaid) listener.revenuePaid(format, unit, kTestRevenue);
    });
}

void LocalAdNetwork::CreateBanner(AdFormat format, const std::string& unit, BannerPlace place, float width) {
    DestroyBanner(unit);
    // Tells this banner from an earlier one of the same unit. If number 4 is replaced by number 5
    // while still loading, the answer for 4 finds serial 5 and is dropped.
    const uint64_t serial = ++serials;
    banners[unit] = Banner{format, place, width, false, false, serial};
    if (!initialised) {
        Later(0, [this, unit, serial] { BannerCame(unit, serial, false); });
        return;
    }
    const bool filled = Fills(format, unit);
    Later(Of(format).latencySeconds, [this, unit, serial, filled] { BannerCame(unit, serial, filled); });
}

void LocalAdNetwork::BannerCame(const std::string& unit, uint64_t serial, bool filled) {
    const auto found = banners.find(unit);
    // One destroyed or made anew meanwhile is no longer this one.
    if (found == banners.end() || found->second.serial != serial) return;
    // Copied because the entry may be erased before the listener is told. Erasing first means a
    // failed banner is already gone for the listener, and CreateBanner is needed to try again.
    const AdFormat format = found->second.format;
    if (!filled) {
        banners.erase(found);
        if (listener.loadFailed)
            listener.loadFailed(format, unit, initialised ? "no fill" : "the network has not started");
        return;
    }
    found->second.loaded = true;
    UpdatePanel(unit);
    if (listener.loaded) listener.loaded(format, unit);
    // Revenue is reported for a banner visible at the moment it loads; making it visible later
    // reports none.
    if (found->second.visible && listener.revenuePaid) listener.revenuePaid(format, unit, kTestRevenue);
}

// Before the banner has loaded this only records the wish, which BannerCame acts on through
// UpdatePanel.
void LocalAdNetwork::SetBannerVisible(const std::string& unit, bool visible) {
    const auto found = banners.find(unit);
    if (found == banners.end()) return;
    found->second.visible = visible;
    UpdatePanel(unit);
}

std::vector<std::string> LocalAdNetwork::BannerUnits(AdFormat format) const {
    std::vector<std::string> units;
    for (const auto& [unit, banner] : banners) {
        if (banner.format == format) units.push_back(unit);
    }
    return units;
}

bool LocalAdNetwork::IsBannerLoaded(const std::string& unit) const {
    const auto found = banners.find(unit);
    return found != banners.end() && found->second.loaded;
}

// Keeps the screen in step with the banner: a panel is there only while it is both loaded and
// visible, so this must follow each change of either.
void LocalAdNetwork::UpdatePanel(const std::string& unit) {
    AdScreen* screen = AdScreen::Instance.Get();
    const auto found = banners.find(unit);
    if (!screen || found == banners.end()) return;
    const Banner& banner = found->second;
    if (!banner.loaded || !banner.visible) return screen->RemoveBanner(this, unit);
    const AdFormat format = banner.format;
    screen->PlaceBanner(this, unit, settings.name, format, banner.place, banner.width, [this, format, unit] {
        // The inner Later is queued while the outer one runs, so screenDismissed comes at least a
        // frame after clicked.
        Later(0, [this, format, unit] {
            if (listener.clicked) listener.clicked(format, unit);
            Later(0, [this, format, unit] {
                if (listener.screenDismissed) listener.screenDismissed(format, unit);
            });
        });
    });
}

// An answer still pending for the banner is not cancelled; BannerCame finds no entry and ignores
// it.
void LocalAdNetwork::DestroyBanner(const std::string& unit) {
    if (banners.erase(unit) == 0) return;
    if (AdScreen* screen = AdScreen::Instance.Get()) screen->RemoveBanner(this, unit);
}

}  // namespace tiptoe
