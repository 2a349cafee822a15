// What the automation driver's `state` answer reports: the game scene, the loaded archives and
// the ads.
#include "startup/DriverStateFields.h"

#include <nlohmann/json.hpp>

#include "game/DailyDeal.h"
#include "game/QX03GameHint.h"
#include "game/QX03GameItem.h"
#include "game/QX03GamePanel.h"
#include "game/QX03Manager.h"
#include "game/QX03PlayerItem.h"
#include "game/SavedGameFile.h"
#include "game/screens/QX03ChooseDiffItem.h"
#include "game/screens/QX03ChooseDiffPanel.h"
#include "game/screens/QX03HelpPanel.h"
#include "game/screens/QX03MessageBox.h"
#include "game/screens/QX03NovicePanel.h"
#include "game/screens/QX03ResultPanel.h"
#include "game/screens/QX03StartPanel.h"
#include "game/screens/SettingsPanel.h"
#include "game/screens/StatsPanel.h"
#include "platform/adnetworks/AdNetworkSettings.h"
#include "platform/core/World.h"
#include "platform/driver/Driver.h"
#include "rules/Daily.h"
#include "services/GameSettings.h"
#include "services/QX03SoundManager.h"
#include "services/Statistics.h"
#include "services/Vibration.h"
#include "startup/ABManager.h"

namespace startup {

using json = nlohmann::json;

namespace {
using game::Hub;
// Null both without a hub and with a hub that has no game panel, so the callers need a single
// check.
game::QX03GamePanel* Board() { return Hub() ? Hub()->gamePanel.get() : nullptr; }

// Three answers: true or false for the panel's own active flag, null when the panel does not
// exist. The flag ignores the parents, so a panel under a hidden parent can still read true.
template <class Panel>
json ActiveFlag(const platform::Ref<Panel>& panel) {
  return panel ? json(panel->gameObject()->activeSelf()) : json(nullptr);
}

// Null as a whole without a hub; with one, each panel answers for itself. The keys "settings" and
// "stats" are present only while the screen that holds them exists.
json Panels() {
  const game::QX03Manager* hub = Hub();
  if (!hub) return nullptr;
  json panels = {{"start", ActiveFlag(hub->startPanel)},     {"chooseDiff", ActiveFlag(hub->chooseDiffPanel)},
                 {"game", ActiveFlag(hub->gamePanel)},       {"result", ActiveFlag(hub->resultPanel)},
                 {"help", ActiveFlag(hub->helpPanel)},       {"novice", ActiveFlag(hub->novicePanel)},
                 {"messageBox", ActiveFlag(hub->messageBox)}};
  // The settings open over the start screen, the statistics over the selection.
  if (hub->startPanel) panels["settings"] = ActiveFlag(hub->startPanel->settingsPanel);
  if (hub->chooseDiffPanel) panels["stats"] = ActiveFlag(hub->chooseDiffPanel->statsPanel);
  return panels;
}

json BoardState() {
  game::QX03GamePanel* board = Board();
  if (!board) return nullptr;
  json items = json::array();
  // Empty references are skipped, so a place in items can differ from the index in itemList.
  for (auto& item : board->itemList) {
    if (!item) continue;
    items.push_back({{"itemType", static_cast<int>(item->itemType)},
                     {"nowPos", item->nowPos},
                     {"nowStep", item->nowStep},
                     {"stepNum", item->stepNum},
                     {"offsetY", item->offsetY},
                     {"y", item->gameObject()->localPosition().y}});
  }
  // The kinds go out as the numbers of their enum, in the order of resultItemList, as itemType
  // does above. Renumbering the enum changes what a reader of the answer sees.
  json kinds = json::array();
  for (auto kind : board->resultItemList) kinds.push_back(static_cast<int>(kind));
  return {{"lineNum", board->lineNum},
          {"gridNum", board->gridNum},
          {"maxPlayerNum", board->maxPlayerNum},
          {"nowPlayerId", board->nowPlayerId},
          {"playerNum", board->playerNum},
          {"playerCmpNum", board->playerCmpNum},
          {"createPlayerNum", board->createPlayerNum},
          {"gameContY", board->GameCont ? json(board->GameCont->localPosition().y) : json(nullptr)},
          {"resultItemList", kinds},
          {"items", items}};
}

// Without a board this gives an empty list, where BoardState gives null.
json Players() {
  game::QX03GamePanel* board = Board();
  json slots = json::array();
  if (!board) return slots;
  for (auto& slot : board->playerItems) {
    // An empty slot, or one without data, is reported as null and not skipped, so a place in the
    // answer is the index in playerItems.
    if (!slot || !slot->data) {
      slots.push_back(nullptr);
      continue;
    }
    // The text is sent only while the dialog object is active; words left over in a closed dialog
    // read as null.
    const bool talking = slot->dialogObj && slot->dialogObj->activeSelf();
    slots.push_back({{"id", slot->data->id()},
                     {"nowHp", slot->data->nowHp},
                     {"headIndex", slot->data->headIndex},
                     {"State", slot->data->State()},
                     {"isSelf", slot->isSelf},
                     {"face", slot->facePath},
                     {"dialog", talking && slot->dialogTxt ? json(slot->dialogTxt->text) : json(nullptr)}});
  }
  return slots;
}

// The text and form are reported whether or not the box is open; the "messageBox" flag in Panels
// tells whether it shows. A notice is whatever isQuestion denies.
json MessageBoxState() {
  const game::QX03Manager* hub = Hub();
  if (!hub || !hub->messageBox) return nullptr;
  const screens::QX03MessageBox& box = *hub->messageBox.get();
  return {{"text", box.msgTxt ? json(box.msgTxt->text) : json(nullptr)},
          {"form", box.isQuestion() ? "question" : "notice"}};
}

json NoviceState() {
  const game::QX03Manager* hub = Hub();
  if (!hub || !hub->novicePanel) return nullptr;
  const screens::QX03NovicePanel& novice = *hub->novicePanel.get();
  // Stays null when no entry of the list is active. The loop does not stop at a match, so the last
  // active entry wins: with entries 0 and 2 active the answer is 2.
  json visible = nullptr;
  const auto& list = novice.nowList();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] && list[i]->gameObject()->activeSelf()) visible = static_cast<int>(i);
  return {{"index", novice.index}, {"step", novice.step}, {"visibleStep", visible}};
}

// Null until the panel and its score label both exist. The answer is the label's text as the
// player would read it, while the "score" field gives the hub's number.
json ResultState() {
  const game::QX03Manager* hub = Hub();
  if (!hub || !hub->resultPanel || !hub->resultPanel->scoreTxt) return nullptr;
  return {{"scoreText", hub->resultPanel->scoreTxt->text}};
}

// Hints left in the game on the board, and the presses of the shortest plan from the board as it
// stands (null when there is none or no board is shown).
json HintState() {
  game::QX03GamePanel* board = Board();
  // A board without a hint object gives null for the whole field, not only for the plan.
  if (!board || !board->hint) return nullptr;
  json plan = nullptr;
  // Plan is called only while the board and all its parents are active. On a hidden board "left"
  // and "guide" are still reported, with a null plan.
  if (board->gameObject()->activeInHierarchy())
    if (auto presses = board->hint->Plan()) {
      // A plan without presses becomes an empty list, which a reader can tell from the null for no
      // plan.
      plan = json::array();
      for (auto press : *presses) plan.push_back(game::QX03GameHint::ButtonOf(press));
    }
  json guide = nullptr;
  // Unlike the plan, an empty guide reads as null, so a guide that is a list holds at least one
  // press.
  if (!board->hint->guide.empty()) {
    guide = json::array();
    for (auto press : board->hint->guide) guide.push_back(game::QX03GameHint::ButtonOf(press));
  }
  return {{"left", board->hint->hintsLeft}, {"plan", plan}, {"guide", guide}};
}

// Undos left in the game on the board, and whether the undo may take back a press now.
json UndoState() {
  game::QX03GamePanel* board = Board();
  if (!board) return nullptr;
  // The number left is reported for a hidden board too, but "available" then reads false without
  // asking CanUndo.
  return {{"left", board->model.undosLeft},
          {"available", board->gameObject()->activeInHierarchy() && board->CanUndo()}};
}

// Today's deal: the day, its seed, whether today's result is in, the run of days, and the share
// text of the finished deal on the board (null while none is).
json DailyState() {
  // Taken once, so the date and the seed below belong to the same day even if midnight passes in
  // between.
  const std::int32_t today = game::DailyDeal::Today();
  const game::QX03GamePanel* board = Board();
  json share = nullptr;
  // A board with dailyDay 0 is no daily deal and gets no share text. The day is not compared with
  // today, so a finished deal of an earlier day still on the board gives its own text.
  if (board && board->shown.over && board->shown.dailyDay != 0) share = game::DailyDeal::ShareText(board->shown);
  // The seed goes out as decimal text, so a reader that keeps JSON numbers as doubles cannot round
  // it.
  return {{"date", game::DailyDeal::DateText(today)},
          {"seed", std::to_string(game::rules::DailySeed(today))},
          {"played", game::DailyDeal::PlayedToday()},
          {"streak", game::DailyDeal::Streak()},
          {"share", share}};
}

// Null marks a source that does not exist, which a volume of 0 would hide.
json Volume(const platform::Ref<platform::AudioSource>& source) {
  return source ? json(source->volume()) : json(nullptr);
}

json SoundState() {
  const services::QX03SoundManager* sound = services::QX03SoundManager::Instance();
  if (!sound) return nullptr;
  // The switch is sent as 1 or 0, not as a JSON boolean like the flags of the other fields.
  return {{"switch", services::QX03SoundManager::IsSoundOn() ? 1 : 0},
          {"bgVolume", Volume(sound->bgSound)},
          {"clickVolume", Volume(sound->clickAS)},
          {"cmpVolume", Volume(sound->cmpEffAS)}};
}

// Makes a state field from a function that reads the hub. The hub is looked up on each call, so
// the field may be registered before the hub exists and then reads null. The reader is captured by
// value because the returned function outlives this call.
template <class Read>
platform::Driver::StateField FromHub(Read read) {
  return [read] {
    const game::QX03Manager* hub = Hub();
    return hub ? json(read(*hub)) : json(nullptr);
  };
}

json ChooseDiffState() {
  const game::QX03Manager* hub = Hub();
  if (!hub || !hub->chooseDiffPanel) return nullptr;
  json entries = json::array();
  // Empty entries are left out, so a reader should find an entry by its "diff" and not by its
  // place. A null panel gives null, while a panel without entries gives an empty list.
  for (const auto& entry : hub->chooseDiffPanel->itemList) {
    if (!entry) continue;
    entries.push_back({{"diff", static_cast<int>(entry->diff)},
                       {"isOpen", entry->isOpen},
                       {"score", entry->scoreTxt ? json(entry->scoreTxt->text) : json(nullptr)}});
  }
  return entries;
}

// The stored settings; vibration reads false where the device cannot vibrate.
json SettingsState() {
  using services::GameSettings;
  // "vibration" is the setting and the device's ability together; "vibrationAvailable" lets a
  // reader tell a setting turned off from a device that cannot vibrate.
  return {{"music", GameSettings::Music()},
          {"effects", GameSettings::Effects()},
          {"language", GameSettings::LanguageTag(GameSettings::Language())},
          {"largeText", GameSettings::LargeText()},
          {"reducedMotion", GameSettings::ReducedMotion()},
          {"vibration", GameSettings::Vibration() && services::Vibration::Available()},
          {"vibrationAvailable", services::Vibration::Available()}};
}

// The figures of every difficulty, Diff01 … Diff07, and the one the statistics page shows.
json StatsState() {
  // The figures come from the store through Statistics::Of, so this list is filled even while no
  // hub or panel exists; only "shown" depends on the scene.
  json list = json::array();
  for (int diff = 1; diff <= game::kDiffCount; ++diff) {
    const services::DiffStatistics s = services::Statistics::Of(diff);
    list.push_back({{"diff", diff},
                    {"played", s.played},
                    {"finished", s.finished},
                    {"skewers", s.skewers},
                    {"served", s.served},
                    {"lost", s.lost},
                    {"bestScore", s.bestScore},
                    {"averageScore", s.averageScore},
                    {"longestRun", s.longestRun}});
  }
  const game::QX03Manager* hub = Hub();
  // Each link may be missing, and a missing one leaves page null. "shown" is the page's difficulty
  // even while the page is closed; the "stats" flag in Panels tells whether it is open.
  const screens::StatsPanel* page = hub && hub->chooseDiffPanel ? hub->chooseDiffPanel->statsPanel.get() : nullptr;
  return {{"diffs", list}, {"shown", page ? json(static_cast<int>(page->diff)) : json(nullptr)}};
}

// The names of the loaded archives in load order.
json Archives() {
  // No manager gives an empty list, the same answer as a manager that has loaded nothing yet.
  const ABManager* manager = ABManager::Instance();
  return manager ? json(manager->LoadedNames()) : json::array();
}

// Whether an ad is on screen and how many were shown.
json Ads() { return {{"showing", platform::adnet::HouseAdShowing()}, {"shows", platform::adnet::HouseAdShows()}}; }
}  // namespace

// Registers functions, not values: a field is worked out when its function is called, so this can
// run before any panel exists. The names are the keys a reader of the answer looks up, so renaming
// one breaks that reader.
void RegisterDriverStateFields() {
  using platform::Driver;
  Driver::AddStateField("archives", Archives);
  Driver::AddStateField("ads", Ads);
  Driver::AddStateField("panels", Panels);
  Driver::AddStateField("score", FromHub([](const game::QX03Manager& h) { return h.score; }));
  Driver::AddStateField("nowDiff", FromHub([](const game::QX03Manager& h) { return static_cast<int>(h.nowDiff); }));
  // The "isClick" field below is true exactly when this number is 0.
  Driver::AddStateField("moveItemNum", FromHub([](const game::QX03Manager& h) { return h.moveItemNum; }));
  // Read without the gate's log line.
  Driver::AddStateField("isClick", FromHub([](const game::QX03Manager& h) { return h.moveItemNum == 0; }));
  Driver::AddStateField("board", BoardState);
  Driver::AddStateField("players", Players);
  Driver::AddStateField("messageBox", MessageBoxState);
  Driver::AddStateField("novice", NoviceState);
  Driver::AddStateField("result", ResultState);
  Driver::AddStateField("sound", SoundState);
  Driver::AddStateField("chooseDiff", ChooseDiffState);
  Driver::AddStateField("hint", HintState);
  Driver::AddStateField("undo", UndoState);
  Driver::AddStateField("daily", DailyState);
  Driver::AddStateField("savedGame", [] { return json(game::SavedGameFile::Exists()); });
  Driver::AddStateField("settings", SettingsState);
  Driver::AddStateField("stats", StatsState);
}

}  // namespace startup
