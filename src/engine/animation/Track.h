#pragma once

#include <vector>

#include "engine/animation/Channel.h"

namespace tiptoe {

/// How a clip gets from key to key. Smooth passes through the keys without overshooting any.
enum class Interpolation { Smooth, Linear, Step };

/// The keys of one channel.
class Track {
public:
    /// There is at least one key. With a `period` above 0 the last key leads round to the first.
    Track(Channel channel, const std::map<float, ChannelValue>& values, Interpolation interpolation, float period);

    const Channel& GetChannel() const { return channel; }
    bool IsStepped() const { return interpolation == Interpolation::Step; }
    /// The time of the first key.
    float Begins() const { return keys.front().time; }
    Vec4 Sample(float time) const;

private:
    struct Key {
        float time;
        Vec4 value;
        Vec4 slope{0};
    };

    void FitSlopes();

    Channel channel;
    std::vector<Key> keys;
    Interpolation interpolation;
    float period;
};

}  // namespace tiptoe
