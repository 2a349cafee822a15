// The settings and statistics cards: the selection's framed card, its ribbon carrying the title,
// the close button at its upper right, rows on cream plates below. Rows stand 140 apart, so their
// touch areas (grown to a finger's size on a small phone) never overlap.
#include "startup/scenes/SettingsScenes.h"

#include <string>
#include <vector>

#include "game/QX03GameItem.h"
#include "game/QX03GamePanel.h"
#include "game/QX03PlayerItem.h"
#include "game/screens/SettingsPanel.h"
#include "game/screens/StatsPanel.h"
#include "game/screens/TextSizeStep.h"
#include "startup/scenes/PanelKit.h"
#include "startup/scenes/SceneKit.h"

namespace startup {

using namespace kit;
using platform::Ref;
using platform::TextAnchor;

namespace {
// The selection's card: the statistics take its place with a card of the same size.
constexpr Vec2 kCardPos{0, -40};
constexpr Vec2 kCardSize{960, 1500};
constexpr float kRowPitch = 140;
// The smallest a text of these cards may shrink to: 12 pixels on a phone of 360 × 640.
constexpr int kMinFont = 36;
constexpr float kRowWidth = 800;
constexpr float kRowHeight = 112;
const Color kShade = Color::Hex(0xF1D9AE);
const Color kWoodDeep = Color::Hex(0x7E4A2A);

// The screen beneath dimmed by `shade`, the card at `pos` with size `size`, the ribbon with the
// title on its top edge and the close button at its upper right, as on the selection.
template <class Panel>
SceneObject* Card(Panel* panel, float shade, Ref<platform::Label>& title, const std::string& closeId,
                  void (Panel::*close)()) {
  SceneObject* root = panel->gameObject();
  Blocker(root, shade);
  SceneObject* card = FramedCard(root, kCardPos, kCardSize);
  const Vec2 size = kCardSize;
  const float top = size.y / 2;
  SceneObject* ribbon = Node("Ribbon", card, {0, top + 10}, {720, 150});
  Decor(UIImage(ribbon, "Ribbon", kEmber));
  title = Ref<platform::Label>(Caption(Node("TitleTxt", ribbon, {0, 14}, {520, 96}), 60, kCream, 5));
  PanelButton("CloseBtn", card, {size.x / 2 - 50, top - 30}, {130, 130}, "BtnClose", kChili, closeId, panel, close);
  root->SetActive(false);
  return card;
}

// A cream plate across the card, centred at height `y`.
SceneObject* Plate(SceneObject* card, const std::string& name, float y) {
  SceneObject* row = Node(name, card, {0, y}, {kRowWidth, kRowHeight});
  Decor(UIImage(row, "SettingRow", kShade));
  return row;
}

// A caption at the plate's left; it shrinks rather than run under the control at the right.
platform::Label* RowCaption(SceneObject* row, float width) {
  auto* label = Caption(Node("Caption", row, {-kRowWidth / 2 + 40 + width / 2, 0}, {width, 90}), 44, kOutline, 0,
                        TextAnchor::MiddleLeft);
  label->minFontSize = kMinFont;
  return label;
}

// A whole plate that is a button, pressed by `id`: a tap anywhere on the row changes it.
platform::Button* ButtonRow(screens::SettingsPanel* panel, SceneObject* card, const std::string& id, float y,
                            void (screens::SettingsPanel::*handler)()) {
  return PanelButton("Row_" + id, card, {0, y}, {kRowWidth, kRowHeight}, "SettingRow", kShade, id, panel, handler);
}

// One on/off setting: its row, caption and switch.
screens::SettingsPanel::Toggle ToggleRow(screens::SettingsPanel* panel, SceneObject* card, const std::string& id,
                                         float y, void (screens::SettingsPanel::*handler)()) {
  platform::Button* row = ButtonRow(panel, card, id, y, handler);
  screens::SettingsPanel::Toggle toggle;
  toggle.button = Ref<platform::Button>(row);
  toggle.caption = Ref<platform::Label>(RowCaption(row->gameObject(), 480));
  toggle.art = Ref<platform::Image>(
      Decor(UIImage(Node("Switch", row->gameObject(), {kRowWidth / 2 - 120, 0}, {170, 90}), "ToggleOn", kLeaf)));
  return toggle;
}

// A wide pill with its caption, for the two actions.
Ref<platform::Label> ActionButton(screens::SettingsPanel* panel, SceneObject* card, const std::string& name, float y,
                                  const std::string& sprite, Color fallback, const std::string& id,
                                  void (screens::SettingsPanel::*handler)()) {
  platform::Button* button = PanelButton(name, card, {0, y}, {480, 120}, sprite, fallback, id, panel, handler);
  auto* label = Caption(Node("Text", button->gameObject(), {0, 4}, {430, 96}), 46, kCream, 4);
  label->minFontSize = kMinFont;
  return Ref<platform::Label>(label);
}
}  // namespace

screens::SettingsPanel* BuildSettingsPanel(SceneObject* canvas) {
  using screens::SettingsPanel;
  auto* panel = PanelRoot<SettingsPanel>(canvas, "SettingsPanel");
  SceneObject* card = Card(panel, 0.55f, panel->titleTxt, "SettingsClose", &SettingsPanel::OnCloseBtnEvent);

  constexpr float kTop = 540;
  panel->music = ToggleRow(panel, card, "music", kTop, &SettingsPanel::OnMusicBtnEvent);
  panel->effects = ToggleRow(panel, card, "effects", kTop - kRowPitch, &SettingsPanel::OnEffectsBtnEvent);

  SceneObject* language =
      ButtonRow(panel, card, "language", kTop - 2 * kRowPitch, &SettingsPanel::OnLanguageBtnEvent)->gameObject();
  panel->languageCaption = Ref<platform::Label>(RowCaption(language, 380));
  SceneObject* choice = Node("Choice", language, {kRowWidth / 2 - 175, 0}, {300, 90});
  Decor(UIImage(choice, "ChoicePill", kCream));
  auto* value = Caption(Node("Value", choice, {0, 2}, {200, 70}), 38, kOutline);
  value->minFontSize = kMinFont;
  panel->languageValue = Ref<platform::Label>(value);

  panel->largeText = ToggleRow(panel, card, "largeText", kTop - 3 * kRowPitch, &SettingsPanel::OnLargeTextBtnEvent);
  panel->reducedMotion =
      ToggleRow(panel, card, "reducedMotion", kTop - 4 * kRowPitch, &SettingsPanel::OnReducedMotionBtnEvent);
  panel->vibration = ToggleRow(panel, card, "vibration", kTop - 5 * kRowPitch, &SettingsPanel::OnVibrationBtnEvent);
  // Where the device cannot vibrate the switch gives way to a note saying so.
  auto* note = Text(Node("Note", panel->vibration.button->gameObject(), {kRowWidth / 2 - 220, 0}, {400, 90}), "", 40,
                    kWoodDeep, TextAnchor::MiddleRight);
  note->minFontSize = kMinFont;
  note->gameObject()->SetActive(false);
  panel->vibrationNote = Ref<platform::Label>(note);

  panel->replayTxt = ActionButton(panel, card, "ReplayTutorialBtn", -350, "BtnWide", kEmber, "replayTutorial",
                                  &SettingsPanel::OnReplayTutorialBtnEvent);
  panel->resetTxt = ActionButton(panel, card, "ResetProgressBtn", -510, "BtnWideDanger", kChili, "resetProgress",
                                 &SettingsPanel::OnResetProgressBtnEvent);
  return panel;
}

screens::StatsPanel* BuildStatsPanel(SceneObject* canvas) {
  using screens::StatsPanel;
  auto* panel = PanelRoot<StatsPanel>(canvas, "StatsPanel");
  SceneObject* card = Card(panel, 0.3f, panel->titleTxt, "StatsClose", &StatsPanel::OnCloseBtnEvent);

  // The difficulty between the previous and next buttons.
  constexpr float kHeader = 540;
  PanelButton("PrevBtn", card, {-350, kHeader}, {120, 120}, "BtnArrowLeft", kEmber, "StatsPrev", panel,
              &StatsPanel::OnPrevBtnEvent);
  PanelButton("NextBtn", card, {350, kHeader}, {120, 120}, "BtnArrowRight", kEmber, "StatsNext", panel,
              &StatsPanel::OnNextBtnEvent);
  panel->diffBadge =
      Ref<platform::Image>(Decor(UIImage(Node("Badge", card, {-200, kHeader}, {100, 100}), "DiffBadge1", kChili)));
  auto* name = Caption(Node("DiffTxt", card, {50, kHeader}, {380, 90}), 50, kOutline, 0, TextAnchor::MiddleLeft);
  name->minFontSize = kMinFont;
  panel->diffTxt = Ref<platform::Label>(name);

  constexpr float kTop = 405;
  constexpr float kPitch = 132;
  const auto& captions = StatsPanel::Captions();
  for (size_t i = 0; i < captions.size(); ++i) {
    SceneObject* row = Plate(card, "Row" + std::to_string(i), kTop - kPitch * static_cast<float>(i));
    StatsPanel::Row entry;
    entry.caption = Ref<platform::Label>(RowCaption(row, 520));
    entry.value = Ref<platform::Label>(
        Caption(Node("Value", row, {kRowWidth / 2 - 130, 0}, {200, 80}), 46, kEmber, 0, TextAnchor::MiddleRight));
    panel->rows.push_back(entry);
  }
  return panel;
}

void FollowTextSize(const game::QX03GamePanel& board) {
  std::vector<const Ref<platform::Label>*> labels = {&board.titleTxt01, &board.titleTxt02};
  if (const game::QX03GameItem* piece = board.itemClone.get()) {
    labels.push_back(&piece->stepTxt);
    labels.push_back(&piece->stepTxt2);
  }
  for (const auto& slot : board.playerItems)
    if (slot) labels.push_back(&slot->dialogTxt);
  for (const auto* label : labels)
    if (*label) (*label)->gameObject()->AddComponent<screens::TextSizeStep>();
}

}  // namespace startup
