#pragma once

#include <optional>
#include <string>

#include "engine/math/Math.h"

namespace tiptoe {

enum class Platform { Desktop, Android, IOS };

/// A date and time on the wall clock. Months and days count from 1.
struct DateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const DateTime&) const = default;
};

/// What the game runs on. A run starts with the made-up desktop below, the same on every machine; the window fills in
/// the real facts, and a test assigns whichever it needs: `Device::Current().memoryMb = 2000`.
struct Device {
    static Device& Current();

    bool IsMobile() const { return platform != Platform::Desktop; }
    bool IsPortrait() const { return screenHeight > screenWidth; }
    Vec2 ScreenSize() const { return Vec2(screenWidth, screenHeight); }
    /// 1 at 160 dots an inch, as phones count it.
    float Density() const;
    DateTime LocalTime() const;
    /// For tests: sets the wall clock, which runs on from there.
    void SetLocalTime(const DateTime& now);

    Platform platform = Platform::Desktop;
    int memoryMb = 8192;
    /// The system's language as a lower-case ISO 639-1 code.
    std::string language = "en";
    /// In pixels.
    int screenWidth = 1280;
    int screenHeight = 720;
    float dpi = 96;
    /// Set by the game to keep the screen from going to sleep.
    bool neverSleep = false;
    /// What the wall clock showed when the run began; it moves on with real time. Empty: the system's clock.
    std::optional<DateTime> clockAtStart = DateTime{2024, 6, 15, 12, 0, 0};
};

}  // namespace tiptoe
