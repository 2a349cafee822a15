#pragma once
// Records of finished games, as JSON files in "replays/" in the writable data folder: the last
// kRecordsKept games, each written atomically. A record is where the game began and the
// player's moves (rules::Record); `skewers --replay FILE` and the driver's `replay FILE` play
// one back through the rules.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "rules/Replay.h"

namespace game::ReplayFile {

inline constexpr int kRecordsKept = 20;
// A record file is small (a move is a few bytes); anything larger is not one of ours.
inline constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;

nlohmann::json ToJson(const rules::Record& record);
std::optional<rules::Record> FromJson(const nlohmann::json& json, std::string* why);

std::string Folder();
// Writes the record of a game that has ended as the newest file and drops the oldest beyond
// kRecordsKept; false, with one log line, when it cannot be written.
bool Write(const rules::Record& record);
// The record in a file, or none with why.
std::optional<rules::Record> Read(const std::string& path, std::string* why);

}  // namespace game::ReplayFile
