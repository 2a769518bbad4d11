#pragma once

#include <string_view>

/// The run's one mixer. Its groups are listed in project.yaml, and each exposes a parameter of its own name.
namespace tiptoe::AudioMixer {

inline constexpr float kSilentDecibels = -80;

/// 0 leaves a group as it is; anything below kSilentDecibels, such as the logarithm of 0, is silence.
void SetDecibels(std::string_view parameter, float decibels);
float Decibels(std::string_view parameter);

bool HasGroup(std::string_view group);
/// The factor on a source in that group, the groups above it included.
float Gain(std::string_view group);

}  // namespace tiptoe::AudioMixer
