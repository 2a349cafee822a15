// The panels around the board. Each exists with what the game manager needs of it; the result
// panel covers the board and shows the game's points.
#include "game/QX03Manager.h"
#include "screens/QX03ChooseDiffPanel.h"
#include "screens/QX03HelpPanel.h"
#include "screens/QX03NovicePanel.h"
#include "screens/QX03ResultPanel.h"
#include "screens/QX03StartPanel.h"
#include "startup/MainQX03Parts.h"
#include "startup/SceneKit.h"

namespace startup {

using namespace kit;
using platform::Ref;

namespace {
// Builds a panel's root on the canvas, adds its component and only then sets whether it is shown.
// The component is returned so that the caller can fill it or hand it to the hub.
template <class Panel>
Panel* BuildPanel(SceneObject* canvas, const std::string& name, bool shown) {
  SceneObject* root = Fill(name, canvas);
  auto* panel = root->AddComponent<Panel>();
  root->SetActive(shown);
  return panel;
}

screens::QX03ResultPanel* BuildResultPanel(SceneObject* canvas) {
  // Built switched on and hidden only at the end, once its children and references are in place.
  auto* panel = BuildPanel<screens::QX03ResultPanel>(canvas, "ResultPanel", true);
  SceneObject* root = panel->gameObject();
  Blocker(root, 0.6f);
  SceneObject* card = Node("Card", root, {0, 40}, {920, 1280});
  UIImage(card, "PanelFrame", kCream);
  // Both titles share one place and size in the card and nothing here chooses between them; the
  // panel receives both references.
  auto* zh = MainImage(Node("TitleCh", card, {0, 430}, {680, 200}), "result_title_zh", kEmber);
  auto* en = MainImage(Node("TitleEn", card, {0, 430}, {680, 200}), "result_title_en", kEmber);
  panel->titleCh = Ref<platform::Image>(zh);
  panel->titleEn = Ref<platform::Image>(en);
  auto* score = Text(Node("ScoreTxt", card, {0, 120}, {800, 200}), "+ 0", 120, kEmber);
  score->bold = true;
  score->outline = 4;
  // The driver's `result` field reads the text of this label and answers null while the reference
  // is unset.
  panel->scoreTxt = Ref<platform::Label>(score);
  root->SetActive(false);
  return panel;
}
}  // namespace

// Fills in the hub's references to these five panels; until then the driver's `panels` field reads
// null for them. Only the start panel begins switched on. The game panel and the message box are
// not set here.
void BuildPanels(SceneObject* canvas, game::QX03Manager& hub) {
  hub.startPanel = Ref<screens::QX03StartPanel>(BuildPanel<screens::QX03StartPanel>(canvas, "StartPanel", true));
  hub.chooseDiffPanel =
      Ref<screens::QX03ChooseDiffPanel>(BuildPanel<screens::QX03ChooseDiffPanel>(canvas, "ChooseDiffPanel", false));
  hub.novicePanel = Ref<screens::QX03NovicePanel>(BuildPanel<screens::QX03NovicePanel>(canvas, "NovicePanel", false));
  hub.resultPanel = Ref<screens::QX03ResultPanel>(BuildResultPanel(canvas));
  hub.helpPanel = Ref<screens::QX03HelpPanel>(BuildPanel<screens::QX03HelpPanel>(canvas, "HelpPanel", false));
}

}  // namespace startup
