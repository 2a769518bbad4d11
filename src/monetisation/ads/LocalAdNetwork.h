#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "monetisation/ads/AdsSettings.h"

namespace tiptoe {

/// Where a banner or an MREC sits on the screen.
enum class BannerPlace { TopCentre, TopLeft, TopRight, BottomLeft, Centre };

/// One of our own local ad networks, which stands where a mediation network's kit would: it starts with a key, loads
/// each kind of ad after a while and may fail to fill, and shows its ads as test-ad panels of the ad screen. Every
/// answer comes through the listener in a later frame, never inside the call that asked.
class LocalAdNetwork {
public:
    struct Listener {
        std::function<void()> initialised;
        std::function<void(AdFormat, const std::string& unit)> loaded;
        std::function<void(AdFormat, const std::string& unit, const std::string& error)> loadFailed;
        std::function<void(AdFormat, const std::string& unit)> displayed;
        std::function<void(AdFormat, const std::string& unit, const std::string& error)> displayFailed;
        std::function<void(AdFormat, const std::string& unit)> clicked;
        /// The screen that a click on a banner opened has closed. A test banner opens none, so it closes at once.
        std::function<void(AdFormat, const std::string& unit)> screenDismissed;
        /// A full-screen ad closed.
        std::function<void(AdFormat, const std::string& unit)> hidden;
        std::function<void(const std::string& unit)> rewarded;
        std::function<void(AdFormat, const std::string& unit, double revenue)> revenuePaid;
    };

    explicit LocalAdNetwork(TestNetworkSettings settings);
    ~LocalAdNetwork();
    LocalAdNetwork(const LocalAdNetwork&) = delete;
    LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

    const std::string& Name() const { return settings.name; }
    /// How it fills and lags; a test may change that as the run goes.
    TestNetworkSettings& Settings() { return settings; }
    /// Answers through `initialised`, or logs why it would not start. A later call changes nothing.
    void Initialise(std::string_view key);
    bool IsInitialised() const { return initialised; }
    /// It has been asked to start and has not answered yet.
    bool IsStarting() const { return initialising; }

    /// The application went to the background, or came back.
    void SetPaused(bool paused) { applicationPaused = paused; }
    bool IsPaused() const { return applicationPaused; }
    /// What the game tells the network about its players, such as the age rules it keeps to.
    void SetMetaData(const std::string& key, const std::string& value) { metaData[key] = value; }
    const std::string* MetaData(const std::string& key) const;

    /// A full-screen unit: loads an ad unless one is ready or on its way.
    void Load(AdFormat format, const std::string& unit);
    bool IsReady(AdFormat format, const std::string& unit) const;
    /// Shows the ready ad; with none, `displayFailed` follows.
    void Show(AdFormat format, const std::string& unit);

    /// A banner or an MREC: loads one, which appears at its place once it has come while it is meant to be seen.
    void CreateBanner(AdFormat format, const std::string& unit, BannerPlace place, float width);
    void SetBannerVisible(const std::string& unit, bool visible);
    void DestroyBanner(const std::string& unit);
    bool HasBanner(const std::string& unit) const { return banners.contains(unit); }
    bool IsBannerLoaded(const std::string& unit) const;
    /// The units of every banner or MREC of that format that has been asked for and not destroyed.
    std::vector<std::string> BannerUnits(AdFormat format) const;

    /// Delivers what has come due. The owner calls it once a frame.
    void Update();
    /// Answers still to come.
    size_t Pending() const { return pending.size(); }

    Listener listener;

private:
    enum class Unit { Empty, Loading, Ready };
    struct Banner {
        AdFormat format;
        BannerPlace place;
        float width;
        bool loaded = false, visible = false;
        uint64_t serial;
    };
    struct Answer {
        double at;
        uint64_t frame;
        std::function<void()> call;
    };

    void Later(float seconds, std::function<void()> call);
    bool Fills(AdFormat format, const std::string& unit);
    void BannerCame(const std::string& unit, uint64_t serial, bool filled);
    void UpdatePanel(const std::string& unit);
    const TestNetworkSettings::Format& Of(AdFormat format) const { return settings.formats[static_cast<int>(format)]; }

    TestNetworkSettings settings;
    bool initialised = false, initialising = false, applicationPaused = false;
    std::map<std::pair<AdFormat, std::string>, Unit> units;
    std::map<std::string, Banner> banners;
    std::map<std::string, std::string> metaData;
    std::vector<Answer> pending;
    RandomGenerator random{7};
    uint64_t serials = 0;
};

}  // namespace tiptoe
