/*
 * Wraps the preference store with reads that take a default and writes that save at once. SetData
 * and AddData both end in Flush, so writing several values saves several times. A read checks for
 * the key first, so a missing key gives the caller's default while a stored 0 or empty text is
 * returned as it is.
 */
#include "services/QX03UseDataManager.h"

#include "platform/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "vocabulary/GameDiff_QX03.h"

namespace services {

namespace prefs = platform::PlayerPrefs;

const std::string QX03UseDataManager::HISTORIC_INDEX = "qx03_historic_index";
const std::string QX03UseDataManager::HISTORIC_SCORE = "qx03_historic_score";
const std::string QX03UseDataManager::SOUND_SWITCH = "qx03_sound_switch";
const std::string QX03UseDataManager::BG_SOUND = "qx03_bg_sound";
const std::string QX03UseDataManager::VOICE = "qx03_voice";

QX03UseDataManager* QX03UseDataManager::Instance() {
  if (!instance_) instance_ = std::make_unique<QX03UseDataManager>();
  return instance_.get();
}

// A changed difficulty name would leave the scores saved under the old name unread.
std::string QX03UseDataManager::HistoricScoreKey(int type) {
  // The enumerator's name, not its number, forms the key.
  return HISTORIC_SCORE + "_" + game::DiffName(static_cast<game::GameDiff_QX03>(type));
}

// The value is stored without a comparison, so a lower score replaces a higher one unless the
// caller checks first.
void QX03UseDataManager::SET_HISTORIC_SCORE(int type, int value) { SetData(HistoricScoreKey(type), value); }
int QX03UseDataManager::GET_HISTORIC_SCORE(int type) { return GetInt(HistoricScoreKey(type), 0); }

// A failed save is logged (once) by the store itself, and the player is told through its notice.
void QX03UseDataManager::Flush() { prefs::Save(); }

void QX03UseDataManager::SetData(const std::string& key, int value) {
  prefs::SetInt(key, value);
  Flush();
}

void QX03UseDataManager::SetData(const std::string& key, const std::string& value) {
  prefs::SetString(key, value);
  Flush();
}

void QX03UseDataManager::AddData(const std::string& key, int value) {
  // A missing key starts at `value`: adding 5 twice stores 5, then 10.
  prefs::SetInt(key, prefs::HasKey(key) ? prefs::GetInt(key) + value : value);
  Flush();
}

void QX03UseDataManager::AddData(const std::string& key, const std::string& value) {
  // Text is appended with no separator: "a" and then "b" stores "ab".
  prefs::SetString(key, prefs::HasKey(key) ? prefs::GetString(key) + value : value);
  Flush();
}

int QX03UseDataManager::GetInt(const std::string& key, int defValue) {
  return prefs::HasKey(key) ? prefs::GetInt(key, defValue) : defValue;
}

std::string QX03UseDataManager::GetStr(const std::string& key, const std::string& defValue) {
  return prefs::HasKey(key) ? prefs::GetString(key, defValue) : defValue;
}

float QX03UseDataManager::GetFloat(const std::string& key, float defValue) {
  return prefs::HasKey(key) ? prefs::GetFloat(key, defValue) : defValue;
}

}  // namespace services
