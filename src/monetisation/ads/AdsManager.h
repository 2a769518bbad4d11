#pragma once

#include <functional>
#include <string_view>

/// The one door from the game to advertising and analytics. A missing or broken ad layer never stops play, and this
/// game has none: a request leaves a line in the log and nothing else, and no reward is ever granted.
namespace tiptoe::AdsManager {

void Analytics(std::string_view str);

void Interstitial_Ad();
void Interstitial_Ad_WithAdLoading(float time, bool ConsiderTime);
/// Outside the pacing.
void Persistent_Interstitial_Ad();
inline void PresistAdCalling() { Persistent_Interstitial_Ad(); }
void Rewarded_Ad(const std::function<void()>& m_Reward);
void RestrictAppOpen();

void Rate_Us();
void ShowNativeRating(bool hasProbility);
void MoreGames();
/// The one request whose failure reaches the caller, as a fault.
void Privacy_Policy(std::string_view link);

bool ProbabilityCheck(float val);

}  // namespace tiptoe::AdsManager
