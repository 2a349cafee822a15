#pragma once
// The persistent key-value store of the device: int, float and string values by key.
// Values live in memory and reach the file on Save() (also when the program ends or goes to
// the background). The file is replaced atomically (temporary file, fsync, rename), so a crash
// at any moment leaves either the old or the new content. A damaged file (not the known shape)
// is moved aside under a new name, logged, and the store starts empty. A file that is there but
// cannot be read, or a data folder that cannot be written, is never written over: the game
// plays on without saving.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace platform::PlayerPrefs {

int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0);
std::string GetString(const std::string& key, const std::string& defaultValue = "");
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
// Writes the store to its file; false (and one log line) when it could not.
bool Save();

// False once saving is off this run or a save failed.
bool SavingWorks();
// `tell` runs once per run, on the first save problem (at once when there already is one), so
// the player learns that progress is not kept.
void OnSaveProblem(std::function<void()> tell);

// Every key with its value, for the automation driver.
nlohmann::json Snapshot();
// The file in use: prefs.json in the writable data folder.
std::string FilePath();
// Forgets what is in memory; the next access reads the file again (tests, --data-dir).
void Reload();

}  // namespace platform::PlayerPrefs
