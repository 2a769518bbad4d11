#pragma once

namespace tiptoe {

/// A key by its place on a US keyboard, so that WASD lies under the left hand in every layout.
// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Enter, Escape, Tab, Backspace, Delete, Home, End, LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Count
};
// clang-format on

/// The key `steps` places further on in a row of letters, digits or function keys: `Key::Digit1 + slot`.
constexpr Key operator+(Key key, int steps) { return static_cast<Key>(static_cast<int>(key) + steps); }

}  // namespace tiptoe
