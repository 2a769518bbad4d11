/*
 * Holds one channel's keys in order of time and works out its value at any moment. Construction
 * closes a loop with a copy of the first key and then fits the slopes; sampling only reads them.
 */
#include "engine/animation/Track.h"

namespace tiptoe {
namespace {

/// The harmonic mean keeps the curve between its keys; where the direction changes it comes to rest.
Vec4 SlopeBetween(Vec4 before, Vec4 after) {
    Vec4 slope{0};
    for (int i = 0; i < Vec4::length(); ++i) {
        // Rates 1 and 3 give 1.5. The result stays below twice the smaller rate, which keeps the
        // cubic from overshooting; the test also avoids dividing by zero.
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

}  // namespace

Track::Track(Channel channel, const std::map<float, ChannelValue>& values, Interpolation interpolation, float period)
    : channel(std::move(channel)), interpolation(interpolation), period(period) {
    for (const auto& [time, value] : values) {
        keys.push_back({time, value.numbers});
        // One flag makes the whole track stepped.
        if (value.isFlag) this->interpolation = Interpolation::Step;
    }
    // With period 1, keys at 0.25 and 0.75 gain one at 1.25. A key already a full period after the
    // first is kept instead.
    if (const Key first = keys.front(); keys.size() > 1 && keys.back().time < first.time + period) {
        keys.push_back({first.time + period, first.value});
    }
    FitSlopes();
}

void Track::FitSlopes() {
    const auto rate = [this](size_t from) {
        // Times come from map keys, so they differ and the divisor is not zero.
        return (keys[from + 1].value - keys[from].value) / (keys[from + 1].time - keys[from].time);
    };
    for (size_t i = 1; i + 1 < keys.size(); ++i) keys[i].slope = SlopeBetween(rate(i - 1), rate(i));
    if (period > 0 && keys.size() > 1) {
        // Both ends of a loop share a slope, so the seam is smooth. Without a period they keep
        // slope 0 and ease in and out.
        keys.front().slope = keys.back().slope = SlopeBetween(rate(keys.size() - 2), rate(0));
    }
}

Vec4 Track::Sample(float time) const {
    // In that loop 0.1 becomes 1.1, between the last key and the closing one. Without a period
    // nothing is added and the first key's value holds.
    if (time < keys.front().time) time += period;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& from = next[-1];
    if (next == keys.end() || IsStepped()) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const Vec4 change = next->value - from.value;
    if (interpolation == Interpolation::Linear) return from.value + change * t;
    // The slopes' share of a cubic Hermite curve; it is zero at both keys, so their values are met
    // exactly.
    const Vec4 sway = (from.slope * (1 - t) - next->slope * t) * (span * t * (1 - t));
    return from.value + change * (t * t * (3 - 2 * t)) + sway;
}

}  // namespace tiptoe
