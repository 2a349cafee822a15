#pragma once
// The player's settings, kept in the preference store beside the older keys (whose meaning
// stays): music and sound effects on or off apart, the language of the texts, large text,
// reduced motion and vibration. Every read goes to the store, like the other saved values, so
// what the settings panel shows is what the game does.
//
// Sound: the start screen's sound switch still means both. The game hears music only while
// the switch is on and music is on, effects only while the switch is on and effects are on;
// setting either one writes the switch too (on while one of them is on), so the start screen's
// button keeps telling whether anything is heard.
#include <string>

namespace services {

enum class LanguageChoice { System, Chinese, English };

class GameSettings {
 public:
  static const std::string MUSIC;           // 1 = on (absent: on)
  static const std::string EFFECTS;         // 1 = on (absent: on)
  static const std::string LANGUAGE;        // "system", "zh-Hans" or "en" (absent: system)
  static const std::string LARGE_TEXT;      // 1 = on (absent: off)
  static const std::string REDUCED_MOTION;  // 1 = on (absent: off)
  static const std::string VIBRATION;       // 1 = on (absent: on, where the device can)

  static bool Music();
  static bool Effects();
  static void SetMusic(bool on);
  static void SetEffects(bool on);
  // The start screen's switch turned sound on: both music and effects are heard again.
  static void SoundSwitchedOn();

  static LanguageChoice Language();
  static void SetLanguage(LanguageChoice choice);
  // "system", "zh-Hans", "en": the stored form, also the driver's.
  static const char* LanguageTag(LanguageChoice choice);
  // The next choice of the panel's language button: system, 简体中文, English, system …
  static LanguageChoice NextLanguage(LanguageChoice choice);

  static bool LargeText();
  static void SetLargeText(bool on);
  // How many steps larger the game's small texts (HUD captions, countdown badges, remarks) are
  // drawn: 0, or 1 with large text on. The one query text code asks.
  static int FontSizeStep();
  // `baseSize` made FontSizeStep() steps larger (one step is a fifth more).
  static int StepFontSize(int baseSize);

  // Celebrations and slides at their shortest and no pulsing: the one query animation code asks.
  static bool ReducedMotion();
  static void SetReducedMotion(bool on);

  // The player's wish; the device may still have no vibration (platform::Haptics).
  static bool Vibration();
  static void SetVibration(bool on);
};

}  // namespace services
