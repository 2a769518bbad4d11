#pragma once

#include <functional>
#include <string_view>

/// The one door from the game to advertising and analytics. Each call goes to the ad controller, or to analytics,
/// and a missing or broken ad layer never stops play: its failures end the call quietly.
namespace tiptoe::AdsManager {

void Analytics(std::string_view str);

/// Paced: it may show nothing.
void Interstitial_Ad();
void Interstitial_Ad_WithAdLoading(float time, bool ConsiderTime);
/// Outside the pacing, but none in the 50-percent mode.
void Persistent_Interstitial_Ad();
inline void PresistAdCalling() { Persistent_Interstitial_Ad(); }
/// A rewarded ad, whose reward runs when it is earned, or at once when no network has one. An empty callback keeps
/// the one still pending.
void Rewarded_Ad(const std::function<void()>& m_Reward);
/// No app-open ad for the next two seconds.
void RestrictAppOpen();

void Rate_Us();
void ShowNativeRating(bool hasProbility);
void MoreGames();
/// Opens the privacy page that the ad configuration names; with none, notes that and does nothing. The page to open
/// is the configuration's, whatever `link` says.
void Privacy_Policy(std::string_view link);

bool ProbabilityCheck(float val);
void Unload_Resources();

}  // namespace tiptoe::AdsManager
