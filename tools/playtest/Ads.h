#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Game.h"

// The ads that the game shows of itself, met as a player meets them.
namespace tiptoe::playtest {

/// A full-screen ad is up, or the card that says one is loading.
bool IsAdInTheWay();

/// A full-screen ad is up and lets the player close it: its count has run out, and a rewarded one has given its
/// reward.
bool MayCloseAd();

/// Says on the output and in the log which ad was closed, and at which line.
void NoteAdClosed(Game& game, const std::string& closed);

/// Whether the line presses something on the ad screen itself, such as its close button, so that it deals with the ad
/// on its own.
bool AimsAtAd(std::string_view line);

/// Closes the ad in the way as a player does: he waits for the card that says one is loading to give way to it, and
/// for its count to run out (for a rewarded ad, until its reward is earned), then presses its close button by mouse
/// or finger. Says what it closed, or nothing when no ad was in the way.
std::optional<std::string> CloseAdInTheWay(Game& game);

}  // namespace tiptoe::playtest
