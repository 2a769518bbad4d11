#pragma once

#include "engine/math/Math.h"

/// The colours that widgets have until content gives them others.
namespace tiptoe::Theme {

inline constexpr Color kInk{0.29f, 0.196f, 0.173f};
inline constexpr Color kAccent{0.169f, 0.659f, 0.627f};
inline constexpr Color kGroove{0.914f, 0.831f, 0.69f};
inline constexpr Color kShadow{0.16f, 0.08f, 0.05f, 0.35f};

}  // namespace tiptoe::Theme
