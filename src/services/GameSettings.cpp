/*
 * Maps each setting to a key of the preference store and back, holding no copy in memory, so a
 * change is seen by the next read. Music and effects are read through the shared sound switch and
 * written together with it by SetSound. The other settings each stand on one key of their own.
 */
#include "services/GameSettings.h"

#include <cmath>

#include "services/QX03UseDataManager.h"

namespace services {

namespace {
using Data = QX03UseDataManager;

// A stored flag is on only when it equals 1; `absent` counts only when the key is missing.
bool Flag(const std::string& key, bool absent) { return Data::GetInt(key, absent ? 1 : 0) == 1; }
void SetFlag(const std::string& key, bool on) { Data::SetData(key, on ? 1 : 0); }
bool SwitchOn() { return Data::GetInt(Data::SOUND_SWITCH, 1) == 1; }

// Writes both sound wishes and the switch that stands for them.
void SetSound(bool music, bool effects) {
  // Music off with effects on stores 0, 1 and switch 1; turning effects off as well stores 0, 0
  // and switch 0.
  SetFlag(GameSettings::MUSIC, music);
  SetFlag(GameSettings::EFFECTS, effects);
  SetFlag(Data::SOUND_SWITCH, music || effects);
}
}  // namespace

const std::string GameSettings::MUSIC = "qx03_settings_music";
const std::string GameSettings::EFFECTS = "qx03_settings_effects";
const std::string GameSettings::LANGUAGE = "qx03_settings_language";
const std::string GameSettings::LARGE_TEXT = "qx03_settings_large_text";
const std::string GameSettings::REDUCED_MOTION = "qx03_settings_reduced_motion";
const std::string GameSettings::VIBRATION = "qx03_settings_vibration";

bool GameSettings::Music() { return SwitchOn() && Flag(MUSIC, true); }
bool GameSettings::Effects() { return SwitchOn() && Flag(EFFECTS, true); }
// The other sound is passed on as it is heard now, not as it is stored. With the switch at 0 and
// effects stored as 1, Effects() is false, so SetMusic(true) stores music 1, effects 0, switch 1:
// turning music on does not bring the effects back.
void GameSettings::SetMusic(bool on) { SetSound(on, Effects()); }
void GameSettings::SetEffects(bool on) { SetSound(Music(), on); }

void GameSettings::SoundSwitchedOn() {
  // Only keys the player has set are written: a player who never opened the settings keeps
  // exactly the keys the start screen always wrote.
  for (const std::string* key : {&MUSIC, &EFFECTS})
    if (Data::GetInt(*key, 1) != 1) SetFlag(*key, true);
}

const char* GameSettings::LanguageTag(LanguageChoice choice) {
  switch (choice) {
    case LanguageChoice::Chinese: return "zh-Hans";
    case LanguageChoice::English: return "en";
    case LanguageChoice::System: break;
  }
  return "system";
}

LanguageChoice GameSettings::Language() {
  const std::string tag = Data::GetStr(LANGUAGE, "system");
  // Comparing with LanguageTag, which SetLanguage also writes, keeps the stored and the read form
  // the same.
  for (LanguageChoice choice : {LanguageChoice::Chinese, LanguageChoice::English})
    if (tag == LanguageTag(choice)) return choice;
  return LanguageChoice::System;  // absent, or a value no build wrote: the device decides
}

void GameSettings::SetLanguage(LanguageChoice choice) { Data::SetData(LANGUAGE, LanguageTag(choice)); }

LanguageChoice GameSettings::NextLanguage(LanguageChoice choice) {
  switch (choice) {
    case LanguageChoice::System: return LanguageChoice::Chinese;
    case LanguageChoice::Chinese: return LanguageChoice::English;
    case LanguageChoice::English: break;
  }
  return LanguageChoice::System;
}

bool GameSettings::LargeText() { return Flag(LARGE_TEXT, false); }
void GameSettings::SetLargeText(bool on) { SetFlag(LARGE_TEXT, on); }
int GameSettings::FontSizeStep() { return LargeText() ? 1 : 0; }

int GameSettings::StepFontSize(int baseSize) {
  // With large text a size of 18 gives 21.6, rounded to 22; at step 0 the factor is 1 and the size
  // stays.
  return static_cast<int>(std::lround(baseSize * std::pow(1.2, FontSizeStep())));
}

bool GameSettings::ReducedMotion() { return Flag(REDUCED_MOTION, false); }
void GameSettings::SetReducedMotion(bool on) { SetFlag(REDUCED_MOTION, on); }

bool GameSettings::Vibration() { return Flag(VIBRATION, true); }
void GameSettings::SetVibration(bool on) { SetFlag(VIBRATION, on); }

}  // namespace services
