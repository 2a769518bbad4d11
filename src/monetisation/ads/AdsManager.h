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
/// Opens `link`, the page that the caller's scene names, or else the one that the ad configuration names; with
/// neither, notes that and does nothing. Only an http or https address is ever opened.
void Privacy_Policy(std::string_view link);

bool ProbabilityCheck(float val);
void Unload_Resources();

}  // namespace tiptoe::AdsManager
