// Start screen, difficulty selection, help and result panel of the game scene, on the
// 1080 × 1920 canvas over the stall background (its wall runs from y 180 to 1410, the awning
// and lanterns above).
#include "startup/scenes/MainQX03Panels.h"

#include <string>

#include "game/QX03GamePanel.h"
#include "game/QX03Manager.h"
#include "game/screens/InvitingPulse.h"
#include "game/screens/QX003ImageScale.h"
#include "game/screens/QX03ChooseDiffPanel.h"
#include "game/screens/QX03HelpPanel.h"
#include "game/screens/QX03NovicePanel.h"
#include "game/screens/QX03ResultPanel.h"
#include "game/screens/QX03StartPanel.h"
#include "game/screens/SettingsPanel.h"
#include "game/screens/StatsPanel.h"
#include "platform/Log.h"
#include "startup/scenes/PanelKit.h"
#include "startup/scenes/SceneKit.h"
#include "startup/scenes/SettingsScenes.h"

namespace startup {

using namespace kit;
using platform::Ref;

namespace {
constexpr Vec2 kRoundButton{140, 140};

// A gentle pulse that says "press me" for a few breaths whenever the button comes into view.
void Pulse(platform::Button* button, float endSize) {
  // The scale component does the movement and InvitingPulse is handed a reference to it, so it has
  // to be added first.
  auto* pulse = button->gameObject()->AddComponent<screens::QX003ImageScale>();
  pulse->endSize = endSize;
  button->gameObject()->AddComponent<screens::InvitingPulse>()->pulse = Ref<screens::QX003ImageScale>(pulse);
}
}  // namespace

// Builds the start screen and hands the panel references to the parts it changes later. Unlike the
// selection, help and result builders below, it does not switch its root off at the end.
screens::QX03StartPanel* BuildStartPanel(SceneObject* canvas) {
  using screens::QX03StartPanel;
  auto* panel = PanelRoot<QX03StartPanel>(canvas, "StartPanel");
  SceneObject* root = panel->gameObject();

  // The Chinese and English titles share the centre (0, 200), so they would overlap if both were
  // shown. The panel holds a reference to each to tell them apart.
  panel->titleCh =
      Ref<platform::Image>(Decor(MainImage(Node("TitleCh", root, {0, 200}, {820, 440}), "title_zh", kEmber)));
  panel->titleEn =
      Ref<platform::Image>(Decor(MainImage(Node("TitleEn", root, {0, 200}, {900, 400}), "title_en", kEmber)));

  platform::Button* start = PanelButton("StartBtn", root, {0, -300}, {440, 150}, "BtnStart", kEmber, "Start", panel,
                                        &QX03StartPanel::OnStartBtnEvent);
  panel->sLabel = Ref<platform::Label>(Caption(Node("Text", start->gameObject(), {0, 6}, {400, 120}), 64, kCream, 4));
  // Of the buttons built here only Start is given the pulse, which keeps the eye on one place.
  Pulse(start, 1.06f);
  platform::Button* resume = PanelButton("ContinueBtn", root, {0, -115}, {400, 130}, "BtnConfirm", kLeaf, "Continue",
                                         panel, &QX03StartPanel::OnContinueBtnEvent);
  panel->cLabel = Ref<platform::Label>(Caption(Node("Text", resume->gameObject(), {0, 4}, {370, 110}), 56, kCream, 4));
  // Continue starts hidden, and the panel keeps the reference that can bring it back. At y -115
  // and 130 high it ends at -180, clear of Start, whose top edge is at -300 + 75 = -225.
  resume->gameObject()->SetActive(false);
  panel->continueBtn = Ref<platform::Button>(resume);

  // Help, the sound pair in one place, and setting, along the counter.
  const float row = -560;
  PanelButton("HelpBtn", root, {-230, row}, kRoundButton, "BtnHelp", kEmber, "Help", panel,
              &QX03StartPanel::OnHelpBtnEvent);
  panel->sOnBtn = Ref<platform::Button>(PanelButton("SoundOnBtn", root, {0, row}, kRoundButton, "BtnSoundOn", kEmber,
                                                    "SoundOn", panel, &QX03StartPanel::OnSoundOnBtnEvent));
  panel->sOffBtn = Ref<platform::Button>(PanelButton("SoundOffBtn", root, {0, row}, kRoundButton, "BtnSoundOff", kWood,
                                                     "SoundOff", panel, &QX03StartPanel::OnSoundOffBtnEvent));
  PanelButton("SettingBtn", root, {230, row}, kRoundButton, "BtnSetting", kEmber, "Setting", panel,
              &QX03StartPanel::OnSettingBtnEvent);
  return panel;
}

namespace {
// Sprite names for one entry. These are plain pointers to text held elsewhere; nothing here copies
// or frees it.
struct EntryArt {
  const char* card;
  const char* badge;
};

// Endless difficulties get a card of their own, while the badge comes from the entry class, so the
// choice of badge stays in one place.
EntryArt ArtOf(game::GameDiff_QX03 diff) {
  const char* badge = screens::QX03ChooseDiffItem::BadgeSprite(diff);
  return {game::IsEndless(diff) ? "DiffEntryEndless" : "DiffEntry", badge};
}

// An entry card: badge on the disc at the left, the name above the best score, the play tab at
// the right, and the lock overlay over all of it (it lets presses through to the entry).
screens::QX03ChooseDiffItem* BuildEntry(SceneObject* parent, int position, Vec2 pos) {
  using screens::QX03ChooseDiffItem;
  // Positions count from 0 and the difficulty values used here from 1: position 0 becomes value 1
  // and "Diff01", position 6 becomes value 7 and "Diff07". The order of the list therefore has to
  // follow the order of the enum.
  const auto diff = static_cast<game::GameDiff_QX03>(position + 1);
  const EntryArt art = ArtOf(diff);
  SceneObject* root = Node("Diff0" + std::to_string(position + 1), parent, pos, {820, 180});
  auto* item = root->AddComponent<QX03ChooseDiffItem>();
  auto* card = UIImage(root, art.card, kCream);
  auto* button = root->AddComponent<platform::Button>();
  button->id = "Diff0" + std::to_string(position + 1);
  button->targetGraphic = Ref<platform::Graphic>(card);
  // The listener holds a Ref and tests it before the call, so a press does nothing once the entry
  // is gone.
  button->AddListener([self = Ref<QX03ChooseDiffItem>(item)] {
    if (self) self->OnClickEvent();
  });
  item->clickBtn = Ref<platform::Button>(button);
  item->diff = diff;

  Decor(UIImage(Node("Badge", root, {-315, 4}, {104, 104}), art.badge, kChili));
  // The name and the caption below it start on the same x: -10 - 460 / 2 and -140 - 200 / 2 both
  // give -240. The badge ends at -315 + 52 = -263, which leaves 23 units between it and the text.
  auto* title = Caption(Node("Title01", root, {-10, 30}, {460, 70}), 50, kOutline, 0, platform::TextAnchor::MiddleLeft);
  title->minFontSize = 40;  // "Advance(Endless)" shrinks onto its one line rather than break
  item->title01 = Ref<platform::Label>(title);
  auto* caption = Text(Node("Title02", root, {-140, -36}, {200, 56}), "", 38, kWood, platform::TextAnchor::MiddleLeft);
  item->title02 = Ref<platform::Label>(caption);
  item->scoreTxt = Ref<platform::Label>(
      Caption(Node("ScoreTxt", root, {70, -36}, {300, 56}), 40, kEmber, 0, platform::TextAnchor::MiddleLeft));

  // Added after the badge and the texts because later children draw over earlier ones; created
  // sooner, it would lie under what it has to dim.
  SceneObject* lock = Fill("LockBg", root);
  Decor(UIImage(lock, "DiffEntryLock", Color::Hex(0x2A211D, 0.72f)));
  item->LockBg = Ref<SceneObject>(lock);
  return item;
}

}  // namespace

// Builds the selection screen: a framed card with the entries, the close and statistics buttons on
// its upper corners, and the daily button outside it.
screens::QX03ChooseDiffPanel* BuildChooseDiffPanel(SceneObject* canvas) {
  using screens::QX03ChooseDiffPanel;
  auto* panel = PanelRoot<QX03ChooseDiffPanel>(canvas, "ChooseDiffPanel");
  SceneObject* root = panel->gameObject();
  Decor(PlainImage(Fill("Shade", root), Color{0, 0, 0, 0.3f}));
  // The card's top edge is at 1500 / 2 = 750 in its own units, so the ribbon at 760 and the corner
  // buttons at 730 straddle it. On the screen its foot is at -40 - 750 = -790, and the daily
  // button fills -795 to -945 beneath, just above the canvas edge at -960.
  SceneObject* card = FramedCard(root, {0, -40}, {960, 1500});
  SceneObject* ribbon = Node("Ribbon", card, {0, 760}, {720, 150});
  Decor(UIImage(ribbon, "Ribbon", kEmber));
  Decor(UIImage(Node("Badge", ribbon, {0, 12}, {110, 110}), "DiffBadge4", kChili));

  // Seven entries from the top: the list position is what the unlock index counts.
  constexpr int kEntries = 7;
  constexpr float kPitch = 186;
  // Centres the column on y 10: 186 * 6 / 2 + 10 = 568 for the first entry and 568 - 186 * 6 =
  // -548 for the last. Entries are 180 high, so a pitch of 186 leaves 6 units between them; a
  // change in their height needs a new pitch.
  constexpr float kTop = kPitch * (kEntries - 1) / 2 + 10;
  for (int i = 0; i < kEntries; ++i) panel->itemList.emplace_back(BuildEntry(card, i, {0, kTop - kPitch * i}));

  PanelButton("CloseBtn", card, {430, 730}, {130, 130}, "BtnClose", kChili, "ChooseClose", panel,
              &QX03ChooseDiffPanel::OnCloseBtn);
  PanelButton("StatsBtn", card, {-430, 730}, {130, 130}, "BtnStats", kEmber, "Stats", panel,
              &QX03ChooseDiffPanel::OnStatsBtn);
  // Today's deal under the card, where a thumb reaches it.
  platform::Button* daily = PanelButton("DailyBtn", root, {0, -870}, {600, 150}, "BtnConfirm", kLeaf, "Daily", panel,
                                        &QX03ChooseDiffPanel::OnDailyBtn);
  auto* dailyText = Caption(Node("DailyTxt", daily->gameObject(), {0, 4}, {540, 130}), 38, kCream, 4);
  // The text starts at 38 and may shrink to 26 to fit the 540 × 130 box inside the button.
  dailyText->minFontSize = 26;
  dailyText->outlineColor = Color::Hex(0x3B2A23);
  panel->dailyTxt = Ref<platform::Label>(dailyText);
  // Built switched off, so the screen stays out of view until something activates its root.
  root->SetActive(false);
  return panel;
}

// Builds the help screen with both language pictures in one place and a single rules label, left
// empty here for the panel to fill.
screens::QX03HelpPanel* BuildHelpPanel(SceneObject* canvas) {
  using screens::QX03HelpPanel;
  auto* panel = PanelRoot<QX03HelpPanel>(canvas, "HelpPanel");
  SceneObject* root = panel->gameObject();
  Decor(PlainImage(Fill("Shade", root), Color{0, 0, 0, 0.3f}));
  SceneObject* card = FramedCard(root, {0, -10}, {1040, 1860});
  // The picture above, the rules below: the English rules at a size a phone reads need the
  // lower two thirds, above the card's footer.
  const Vec2 picture{460, 490};  // the 920 × 980 art at half size
  // The picture reaches down to 650 - 245 = 405 and the rules box starts at -215 + 575 = 360, so
  // 45 units separate them. Making either one taller eats into that gap.
  panel->chImg = Ref<platform::Image>(Decor(HelpImage(Node("ChImg", card, {0, 650}, picture), "help_zh", kWood)));
  panel->enImg = Ref<platform::Image>(Decor(HelpImage(Node("EnImg", card, {0, 650}, picture), "help_en", kWood)));
  auto* rules = Text(Node("MsgTxt", card, {0, -215}, {900, 1150}), "", 37, kOutline, platform::TextAnchor::MiddleLeft);
  // Only one step below the normal 37, so longer rules have almost no room to shrink and need a
  // taller box instead.
  rules->minFontSize = 36;
  panel->msgTxt = Ref<platform::Label>(rules);
  PanelButton("CloseBtn", card, {460, 870}, {130, 130}, "BtnClose", kChili, "HelpClose", panel,
              &QX03HelpPanel::OnCloseBtnEvent);
  root->SetActive(false);
  return panel;
}

// Builds the result screen. The score is a fixed part of it, while the new best, unlock and daily
// lines and the share button are built hidden, each with a reference through which the panel can
// show it.
screens::QX03ResultPanel* BuildResultPanel(SceneObject* canvas) {
  using screens::QX03ResultPanel;
  auto* panel = PanelRoot<QX03ResultPanel>(canvas, "ResultPanel");
  SceneObject* root = panel->gameObject();
  // Comes before the card so that it lies behind it; added later, it would cover the card and its
  // buttons.
  Blocker(root, 0.6f);
  SceneObject* card = FramedCard(root, {0, 40}, {860, 1000});
  // The rays share the score's centre at y 90 and are created first, so the number is drawn on top
  // of them.
  Decor(UIImage(Node("Rays", card, {0, 90}, {620, 620}), "EffectRays", Color{1, 0.83f, 0.36f, 0.3f}));
  panel->titleCh =
      Ref<platform::Image>(Decor(MainImage(Node("TitleCh", card, {0, 500}, {680, 200}), "result_title_zh", kEmber)));
  panel->titleEn =
      Ref<platform::Image>(Decor(MainImage(Node("TitleEn", card, {0, 500}, {680, 200}), "result_title_en", kEmber)));
  panel->scoreTxt = Ref<platform::Label>(Caption(Node("ScoreTxt", card, {0, 90}, {780, 220}), 140, kEmber, 6));
  auto* newBest = Caption(Node("NewBestTxt", card, {0, -66}, {700, 90}), 60, kGold, 5);
  newBest->gameObject()->SetActive(false);
  panel->newBestTxt = Ref<platform::Label>(newBest);
  auto* unlock = Caption(Node("UnlockTxt", card, {0, -170}, {760, 110}), 40, Color::Hex(0x7E4A2A));
  unlock->minFontSize = 36;  // three endless difficulties open at once after Hard: two lines
  unlock->gameObject()->SetActive(false);
  panel->unlockTxt = Ref<platform::Label>(unlock);
  Decor(UIImage(Node("SparkleL", card, {-300, 230}, {64, 64}), "Sparkle", kGold));
  Decor(UIImage(Node("SparkleR", card, {290, -30}, {64, 64}), "Sparkle", kGold));
  // Today's deal: the run of days under the title, and the share button in the card's corner.
  auto* daily = Caption(Node("DailyTxt", card, {0, 310}, {760, 70}), 36, Color::Hex(0x7E4A2A));
  daily->minFontSize = 28;
  daily->gameObject()->SetActive(false);
  panel->dailyTxt = Ref<platform::Label>(daily);
  platform::Button* share = PanelButton("ShareBtn", card, {-350, 430}, {130, 130}, "BtnShare", kLeaf, "Share", panel,
                                        &QX03ResultPanel::OnShareBtnEvent);
  share->gameObject()->SetActive(false);
  // Kept as the scene object rather than the button, since showing or hiding it is done on the
  // object.
  panel->shareObj = Ref<SceneObject>(share->gameObject());

  // Again, the selection, home: from left to right.
  const float row = -310;
  // Buttons 150 wide at a spacing of 230 leave 80 units between neighbours.
  PanelButton("RefreshBtn", card, {-230, row}, {150, 150}, "BtnRestart", kEmber, "ResultRefresh", panel,
              &QX03ResultPanel::OnRefreshBtnEvent);
  PanelButton("NextBtn", card, {0, row}, {150, 150}, "BtnMenu", kEmber, "ResultNext", panel,
              &QX03ResultPanel::OnNextBtnEvent);
  PanelButton("CloseBtn", card, {230, row}, {150, 150}, "BtnHome", kEmber, "ResultClose", panel,
              &QX03ResultPanel::OnCloseBtnEvent);
  root->SetActive(false);
  return panel;
}

// Creates the screens and stores them in the hub. The order of the calls is also the drawing order
// on the canvas, and hub.gamePanel should be set beforehand, because the tutorial and the text
// size step both work from the board.
void BuildScreens(SceneObject* canvas, game::QX03Manager& hub) {
  hub.startPanel = Ref<screens::QX03StartPanel>(BuildStartPanel(canvas));
  hub.chooseDiffPanel = Ref<screens::QX03ChooseDiffPanel>(BuildChooseDiffPanel(canvas));
  // The tutorial builder takes the board by reference, so a missing board has to be caught before
  // the call. In that case novicePanel is left untouched and the remaining screens are still
  // built.
  if (hub.gamePanel)
    hub.novicePanel = Ref<screens::QX03NovicePanel>(BuildNovicePanel(canvas, *hub.gamePanel.get()));
  else
    platform::Log::Error("MainQX03: no board to lay the tutorial out on; the Easy game runs without it");
  hub.resultPanel = Ref<screens::QX03ResultPanel>(BuildResultPanel(canvas));
  hub.helpPanel = Ref<screens::QX03HelpPanel>(BuildHelpPanel(canvas));
  // Over the screens that open them.
  hub.startPanel->settingsPanel = Ref<screens::SettingsPanel>(BuildSettingsPanel(canvas));
  // Reaches through a panel stored in the hub above, so it cannot move ahead of that assignment.
  // Being created late also puts the statistics over the selection that opens them.
  hub.chooseDiffPanel->statsPanel = Ref<screens::StatsPanel>(BuildStatsPanel(canvas));
  // Runs last, when the screens are in place, and is skipped without a board because it needs one
  // to work on.
  if (hub.gamePanel) FollowTextSize(*hub.gamePanel.get());
}

}  // namespace startup
