#include "game/DailyDeal.h"

#include <array>
#include <cstdio>

#include "platform/System.h"
#include "rules/Daily.h"
#include "services/QX03LanguageManager.h"
#include "services/QX03UseDataManager.h"
#include "vocabulary/GameDiff_QX03.h"

namespace game::DailyDeal {

namespace {
using services::QX03UseDataManager;
std::string Text(const std::string& key) { return services::QX03LanguageManager::Instance()->GetString(key); }

// Moods 1 (delighted) to 5 (barely waiting), 6: ran out of patience. The faces only ever leave
// the game in a shared text, never drawn by it, so they are spelt as bytes: the font's glyph
// list is made from the characters of the game's literals, and needs none of these.
const char* FaceOf(std::int32_t mood) {
  static constexpr std::array<const char*, 6> kFaces = {
      "\xF0\x9F\x98\x84",  // grinning
      "\xF0\x9F\x99\x82",  // smiling
      "\xF0\x9F\x98\x90",  // neutral
      "\xF0\x9F\x98\x9F",  // worried
      "\xF0\x9F\x98\xA3",  // persevering
      "\xF0\x9F\x98\xA0",  // angry
  };
  return mood >= 1 && mood <= 6 ? kFaces[static_cast<size_t>(mood - 1)] : "";
}
}  // namespace

std::string DateText(std::int32_t dayNumber) {
  const rules::Day d = rules::DayOf(dayNumber);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

std::int32_t Today() { return platform::System::Today(); }

bool PlayedToday() { return QX03UseDataManager::GetInt(kLastDay, 0) == Today(); }

std::int32_t Streak() {
  const std::int32_t last = QX03UseDataManager::GetInt(kLastDay, 0);
  const std::int32_t streak = QX03UseDataManager::GetInt(kStreak, 0);
  if (last == Today()) return streak;
  return rules::IsDay(last) && rules::DayNumber(rules::NextDay(rules::DayOf(last))) == Today() ? streak : 0;
}

void Count(const rules::Game& finished) {
  const std::int32_t last = QX03UseDataManager::GetInt(kLastDay, 0);
  if (finished.dailyDay == 0 || last == finished.dailyDay) return;  // one result a day counts
  const std::int32_t streak = rules::StreakAfter(last, QX03UseDataManager::GetInt(kStreak, 0), finished.dailyDay);
  QX03UseDataManager::SetData(kStreak, streak);
  QX03UseDataManager::SetData(kLastScore, finished.score);
  QX03UseDataManager::SetData(kLastDay, finished.dailyDay);
}

std::string ShareText(const rules::Game& game) {
  std::string faces;
  for (std::int32_t mood : game.gone) faces += FaceOf(mood);
  const std::string title = DiffTitleKey(static_cast<GameDiff_QX03>(game.nowDiff));
  return Text("烤串") + " — " + Text("今日牌局") + " " + DateText(game.dailyDay) + "\n" + Text(title) + " · " +
         std::to_string(game.score) + " " + Text("分") + " · " + std::to_string(game.customers.playerCmpNum) + " " +
         Text("串") + "\n" + faces;
}

}  // namespace game::DailyDeal
