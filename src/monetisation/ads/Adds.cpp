/*
 * Holds the settings that decide how ads run and turns the words of the remote configuration into
 * them. One instance claims the static Instance, reads the device's memory and starts a sequence
 * that applies the ad switch before asking AddsCalling for the first banner. The setters may come
 * later in the run and overwrite the same fields, which AddsCalling reads afresh at each request.
 * Shown interstitials are counted in Prefs, and reaching the limit moves the run to the 50-percent
 * mode.
 */
#include "monetisation/ads/Adds.h"

#include "engine/base/Fault.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Find.h"
#include "monetisation/ads/AddsCalling.h"
#include "monetisation/ads/AdsManager.h"
#include "monetisation/ads/AdsSettings.h"

namespace tiptoe {
namespace {

// Indexed by Adds::Memory, so both must keep the same order: the default _2GB is 2 and gives 2500.
constexpr int kMemoryNeeded[] = {0, 1500, 2500, 3500, 4500};
/// A phone's screen is smaller than this, in inches across.
constexpr float kTabletDiagonal = 6.5f;

std::string Lower(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for negative values, and a plain char above 127 may be negative,
    // hence the cast through unsigned char.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

void Adds::Describe(Type<Adds>& type) {
    using T = Adds;
    type.Field("Banner", &T::Banner).Field("smartType", &T::smartType).Field("DisableAds", &T::DisableAds);
    type.Field("DisableInhouse", &T::DisableInhouse).Field("CanShowBannerHideBtn", &T::CanShowBannerHideBtn);
    type.Field("PrefKey", &T::PrefKey).Field("BannerPrefKey", &T::BannerPrefKey).Field("Ads", &T::Ads);
    type.Field("LowMemoryDevice", &T::LowMemoryDevice).Field("deviceMem", &T::deviceMem);
    type.Field("deviceMemNeeded", &T::deviceMemNeeded).Field("AdsLimit", &T::AdsLimit).Field("CanCount", &T::CanCount);
    type.Operation("SetAdsPercentage", &T::SetAdsPercentage).Operation("SetPreference", &T::SetPreference);
    type.Operation("SetBannerPreference", &T::SetBannerPreference);
    type.Operation("SetSmartTypePreference", &T::SetSmartTypePreference);
    type.Operation("SetAdsStatus", &T::SetAdsStatus).Operation("SetInhouseAdsStatus", &T::SetInhouseAdsStatus);
    type.Operation("SetAdLimit", &T::SetAdLimit);
}

int& Adds::AdsMissCount() {
    struct Budget {
        int count = 0;
    };
    // PerRun is asked by type, so the budget has a struct of its own; a bare int would be shared
    // with any other user of PerRun<int>.
    return PerRun<Budget>().count;
}

void Adds::OnCreate() {
    if (!ClaimInstance(Instance, *this)) return;
    deviceMem = Device::Current().memoryMb;
    const int memory = static_cast<int>(LowMemoryDevice);
    // A value outside the enum leaves deviceMemNeeded as it was instead of reading past the table.
    if (memory >= 0 && memory < static_cast<int>(std::size(kMemoryNeeded))) deviceMemNeeded = kMemoryNeeded[memory];
}

void Adds::OnStart() {
    if (Instance.Get() == this) StartSequence(StartUp());
}

Sequence Adds::StartUp() {
    // The shipped game keeps its informational lines to itself; warnings, errors and faults still get through.
    Log::SetInfoEnabled(false);
    Device::Current().neverSleep = true;
    Owner().MakePersistent();
    if (Ads == AdsPercentage::P50) smartType = SmartType::Single;
    const std::string& switchedOff = AdsSettings::Get().Disable_Ads;
    // An empty word must not reach SetAdsStatus, which would read it as No and overwrite a
    // DisableAds that is already set.
    if (!switchedOff.empty()) SetAdsStatus(switchedOff);
    co_await Seconds(kFirstBannerDelay);
    if (AddsCalling* controller = AddsCalling::Instance.Get()) controller->ShowBanner();
}

void Adds::SetAdsPercentage(std::string_view Percentage) {
    Ads = Percentage == "50" ? AdsPercentage::P50 : AdsPercentage::P100;
}

// Case is ignored: "MAX" gives Max and "IS" gives IronSource. Both an empty and an unknown word
// give none, so the callers keep their present network, but an unknown word is also reported as a
// fault.
std::optional<Adds::AdPrefKey> Adds::ReadNetworkWord(std::string_view word, std::string_view unknownError) {
    const std::string lower = Lower(word);
    if (lower == "ironsource" || lower == "is") return AdPrefKey::IronSource;
    if (lower == "max" || lower == "applovin") return AdPrefKey::Max;
    if (!lower.empty()) Faults::Report("Adds", fmt::format("{}: \"{}\"", unknownError, word));
    return std::nullopt;
}

void Adds::SetPreference(std::string_view AdProvider) {
    if (const std::optional<AdPrefKey> key = ReadNetworkWord(AdProvider, "NO AD PREF KEY FOUND")) PrefKey = *key;
}

void Adds::SetBannerPreference(std::string_view AdProvider) {
    if (AdProvider.empty()) return;
    if (const auto key = ReadNetworkWord(AdProvider, "NO AD PREF KEY FOUND FOR RUSSIA")) BannerPrefKey = *key;
    // Runs after an unknown word too, so the 50-percent mode forces Single again whatever smart
    // type was set before; an empty word has already returned.
    SetSmartTypeSingleWith50PerAds();
}

// Matches exactly, and any other word keeps the present type. "50" means Hybrid here, while in
// SetAdsPercentage it means P50.
void Adds::SetSmartTypePreference(std::string_view AdProvider) {
    if (AdProvider == "1") smartType = SmartType::Single;
    if (AdProvider == "2") smartType = SmartType::Dual;
    if (AdProvider == "50") smartType = SmartType::Hybrid;
}

void Adds::SetSmartTypeSingleWith50PerAds() {
    if (Ads == AdsPercentage::P50) smartType = SmartType::Single;
}

bool Adds::CheckStatus(std::string_view status) { return !status.empty() && Lower(status) == "yes"; }

void Adds::SetAdsStatus(std::string_view isActive) {
    DisableAds = CheckStatus(isActive) ? Status::Yes : Status::No;
    if (DisableAds != Status::Yes) return;
    if (AddsCalling* controller = AddsCalling::Instance.Get()) controller->HideAllAds();
}

void Adds::SetInhouseAdsStatus(std::string_view isActive) {
    DisableInhouse = CheckStatus(isActive) ? Status::Yes : Status::No;
}

void Adds::SetAdLimit(int val) {
    if (val == 0) return;
    AdsLimit = val;
    // The count outlives the run. With a limit of 20 and 20 impressions stored, the run starts in
    // P50 and counts no further; with 19 it stays as it is until the next impression.
    if (Prefs::GetInt("TolvAdsCount") < AdsLimit) return;
    Ads = AdsPercentage::P50;
    CanCount = false;
}

void Adds::AdImpressionDetected() {
    if (AdsLimit == 0 || !CanCount) return;
    const int count = Prefs::GetInt("TolvAdsCount") + 1;
    Prefs::SetInt("TolvAdsCount", count);
    Prefs::Flush();
    // With a limit of 3 and 2 stored, this impression makes 3 and switches to P50. "Retention" is
    // sent once per installation, as TolvRetention stays in Prefs.
    if (count < AdsLimit) return;
    CanCount = false;
    Ads = AdsPercentage::P50;
    if (Prefs::GetInt("TolvRetention") != 0) return;
    AdsManager::Analytics("Retention");
    Prefs::SetInt("TolvRetention", 1);
}

bool Adds::IsPortrait() { return Device::Current().IsPortrait(); }

bool Adds::isIpad() {
    const Device& device = Device::Current();
    if (!device.IsMobile() || device.dpi <= 0) return false;
    // Diagonal pixels over dpi give inches: 1536 x 2048 at 264 dpi is 2560 / 264, about 9.7, a
    // tablet; 1170 x 2532 at 460 dpi is about 6.1, a phone.
    return glm::length(device.ScreenSize()) / device.dpi >= kTabletDiagonal;
}

}  // namespace tiptoe
