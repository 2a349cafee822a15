#pragma once
// The values the game keeps on the device between launches: best score per difficulty, how far
// the difficulty list is unlocked, and the sound switch. A thin layer over the preference store:
// every read asks the store whether the key exists (a read never creates a key), every write is
// flushed at once.
#include <memory>
#include <string>

namespace services {

class QX03UseDataManager {
 public:
  static const std::string HISTORIC_INDEX;  // highest open position of the difficulty list
  static const std::string HISTORIC_SCORE;  // prefix of the best-score keys
  static const std::string SOUND_SWITCH;    // 1 = on, anything else = off
  static const std::string BG_SOUND;
  static const std::string VOICE;

  static QX03UseDataManager* Instance();

  // "qx03_historic_score_Diff0N" for difficulty N.
  static std::string HistoricScoreKey(int type);
  static void SET_HISTORIC_SCORE(int type, int value);
  static int GET_HISTORIC_SCORE(int type);

  static void SetData(const std::string& key, int value);
  static void SetData(const std::string& key, const std::string& value);
  static void SetData(const std::string& key, const char* value) { SetData(key, std::string(value)); }
  static void AddData(const std::string& key, int value);
  static void AddData(const std::string& key, const std::string& value);
  static void AddData(const std::string& key, const char* value) { AddData(key, std::string(value)); }
  static int GetInt(const std::string& key, int defValue);
  static std::string GetStr(const std::string& key, const std::string& defValue);
  static float GetFloat(const std::string& key, float defValue);

 private:
  static void Flush();
  static inline std::unique_ptr<QX03UseDataManager> instance_;
};

}  // namespace services
