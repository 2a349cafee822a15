#pragma once
// The keys the game binds to buttons, in the platform's own terms so scene code needs no window
// library; the window loop translates its key events into these.
namespace platform {

enum class Key {
  Unknown,
  Space,
  Return,
  KeypadEnter,
  Escape,
  Left,
  Right,
  Up,
  Down,
  PageUp,
  PageDown,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  H,      // the hint
  U,      // undo
  CtrlZ,  // undo, as every editor has it
};

// The digit key 1 … 9 (Unknown outside that range).
constexpr Key DigitKey(int digit) {
  return digit >= 1 && digit <= 9 ? static_cast<Key>(static_cast<int>(Key::Digit1) + digit - 1) : Key::Unknown;
}

}  // namespace platform
