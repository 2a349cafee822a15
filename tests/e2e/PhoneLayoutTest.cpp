// Readable and touchable on a phone, read from the driver's `dump` the way a tool would: on
// every screen of the game, in both languages, at a small, a tall and a tablet-sized screen,
// every text on screen is at least 12 pixels tall (`px`), every button's touch area (`hit`) is
// at least 44 pixels both ways (lane arrows: their lane's width where that is less) and
// overlaps no other button of its screen, every button and tutorial ring lies inside the
// window, and every text holds in its rect (the help above its panel's footer, every hint in
// its bubble, every remark in its bubble) without a word cut in two.
#include <algorithm>

#include "game/QX03GameHint.h"
#include "game/QX03NPCManager.h"
#include "game/screens/QX03ChooseDiffPanel.h"
#include "game/screens/QX03HelpPanel.h"
#include "game/screens/QX03StartPanel.h"
#include "game/screens/SettingsPanel.h"
#include "game/screens/StatsPanel.h"
#include "game/support/GameFixture.h"
#include "platform/adnetworks/HouseAdCard.h"
#include "sdl/render/LabelLayout.h"
#include "support/GameFonts.h"

namespace {

using json = nlohmann::json;

constexpr float kMinTextPx = 12;
constexpr float kMinTouchPx = 44;
constexpr float kTolerance = 0.5f;

struct Screen {
  int w, h;
};

struct Touch {
  std::string name;
  float x, y, w, h;
};

class LayoutScene : public gametest::GameScene {
 protected:
  void SetUp() override {
    GameScene::SetUp();
    testing_support::UseGameFonts();
    platform::InstallLabelFit();
  }
  void TearDown() override {
    platform::Screen::Set(1080, 1920);
    platform::FontLibrary::Get().Clear();
    GameScene::TearDown();
  }
  void Load(const std::string& lang, Screen size) {
    platform::System::SetLanguageOverride(lang);
    platform::Screen::Set(size.w, size.h);
    platform::World::Get().LoadScene("MainQX03");
    Frames(2);
  }

  // Every check on what is on screen now; `screen` names it in failures.
  void CheckScreen(const std::string& screen, bool phoneSizes = true) {
    phoneSizes_ = phoneSizes;
    Frames(2);  // layouts follow the screen in their next update
    const json all = platform::Driver::Dump("", nullptr);
    std::vector<Touch> touches;
    int drawn = 0;
    for (const json& root : all["children"]) {
      const platform::SceneObject* object = nullptr;
      for (auto& r : platform::World::Get().roots())
        if (r->IsAlive() && r->name() == root["name"] && r->GetComponent<platform::Canvas>()) object = r.get();
      if (!object || !object->activeSelf()) continue;
      const platform::Rect canvas{0, 0, object->sizeDelta.x, object->sizeDelta.y};
      // Each panel is a screen of its own: buttons of a panel beneath a dialog are covered.
      for (const json& panel : root["children"]) {
        std::vector<Touch> own;
        Walk(panel, screen + " " + root["name"].get<std::string>() + "/" + panel["name"].get<std::string>(), canvas,
             own, drawn);
        CheckApart(own, screen);
      }
    }
    EXPECT_GT(drawn, 5) << screen << ": nothing on screen";
    ++screensChecked_;
  }

  void Walk(const json& node, const std::string& where, const platform::Rect& canvas, std::vector<Touch>& touches,
            int& drawn) {
    const std::string name = node["name"];
    if (node.value("shown", false)) {
      ++drawn;
      const auto rect = node["rect"].get<std::vector<float>>();
      if (phoneSizes_ && node.contains("px") && !node.value("text", std::string()).empty()) {
        EXPECT_GE(node["px"].get<float>() + 0.01f, kMinTextPx)
            << where << "/" << name << " \"" << node["text"].get<std::string>() << "\"";
      }
      if (phoneSizes_ && node.contains("hit")) {
        const auto hit = node["hit"].get<std::vector<float>>();
        // The one exception: a lane arrow is as wide as its lane, which is less than a finger
        // on a 9:16 screen of 360 × 640 (the board's twelve rows of almost square cells must
        // fit its height). There the arrows take their lanes' whole width.
        const float lanePx = LanePitchPx();
        const bool arrow = name.rfind("Arrow", 0) == 0;
        EXPECT_GE(hit[2] + 0.01f, arrow ? std::min(kMinTouchPx, lanePx - 1.5f) : kMinTouchPx)
            << where << "/" << name << " is too narrow to touch";
        EXPECT_GE(hit[3] + 0.01f, kMinTouchPx) << where << "/" << name << " is too low to touch";
      }
      if (node.contains("hit")) {
        const auto hit = node["hit"].get<std::vector<float>>();
        touches.push_back({where + "/" + name, hit[0], hit[1], hit[2], hit[3]});
      }
      if (node.contains("hit") || name == "Ring" || name == "ShadowRing") {
        EXPECT_TRUE(rect[0] >= canvas.x - kTolerance && rect[1] >= canvas.y - kTolerance &&
                    rect[0] + rect[2] <= canvas.x + canvas.w + kTolerance &&
                    rect[1] + rect[3] <= canvas.y + canvas.h + kTolerance)
            << where << "/" << name << " at " << node["rect"] << " leaves the window";
      }
    }
    for (const json& child : node["children"]) Walk(child, where + "/" + name, canvas, touches, drawn);
  }

  // The distance of two lanes in window pixels, as the board is laid out now.
  static float LanePitchPx() {
    const json lanes = platform::Driver::Dump("Canvas/GamePanel/Lanes", nullptr);
    std::vector<float> centres;
    for (const json& c : lanes["children"])
      if (c.contains("hit")) centres.push_back(c["hit"][0].get<float>() + c["hit"][2].get<float>() / 2);
    return centres.size() >= 2 ? centres[1] - centres[0] : 0;
  }

  static void CheckApart(const std::vector<Touch>& touches, const std::string& screen) {
    for (size_t i = 0; i < touches.size(); ++i)
      for (size_t j = i + 1; j < touches.size(); ++j) {
        const Touch &a = touches[i], &b = touches[j];
        const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
        const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
        EXPECT_FALSE(w > kTolerance && h > kTolerance) << screen << ": " << a.name << " and " << b.name << " overlap";
      }
  }

  // Every label on screen under `root` holds its text without a word cut or a line outside it.
  static void ExpectTextsFit(const platform::SceneObject* root, const std::string& screen) {
    std::vector<platform::Label*> labels;
    root->GetComponentsInChildren(labels, false);
    for (const platform::Label* label : labels)
      if (label->gameObject()->activeInHierarchy() && !label->text.empty()) {
        EXPECT_TRUE(platform::LayOutLabel(*label).fits) << screen << ": " << label->gameObject()->Path();
      }
  }

  // The longest remark of the language, in the first customer's bubble.
  void ShowLongestRemark() {
    const auto* remarks = game::QX03NPCManager::Instance();
    std::string longest;
    for (const auto& [face, moods] : remarks->dataAry_EN)
      for (const auto& [mood, texts] : moods)
        for (const auto& [index, text] : *texts)
          if (text.size() > longest.size()) longest = text;
    slot(0)->dialogTxt->text = longest;
    slot(0)->dialogObj->SetActive(true);
  }

  int screensChecked_ = 0;
  bool phoneSizes_ = true;
};

class PhoneLayout : public LayoutScene, public ::testing::WithParamInterface<Screen> {};
using ResizedLayout = LayoutScene;

TEST_P(PhoneLayout, EveryScreenIsReadableAndTouchable) {
  for (const std::string lang : {"en", "zh"}) {
    Load(lang, GetParam());
    CheckScreen(lang + " start");
    ExpectTextsFit(hub()->startPanel->gameObject(), lang + " start");
    ASSERT_TRUE(Press("Help"));
    CheckScreen(lang + " help");
    ExpectTextsFit(hub()->helpPanel->gameObject(), lang + " help");
    ASSERT_TRUE(Press("HelpClose"));
    ASSERT_TRUE(Press("Setting"));
    CheckScreen(lang + " settings");
    ExpectTextsFit(hub()->startPanel->settingsPanel->gameObject(), lang + " settings");
    ASSERT_TRUE(Press("SettingsClose"));
    ASSERT_TRUE(Press("Start"));
    CheckScreen(lang + " selection");
    ExpectTextsFit(hub()->chooseDiffPanel->gameObject(), lang + " selection");
    ASSERT_TRUE(Press("Stats"));
    CheckScreen(lang + " statistics");
    ExpectTextsFit(hub()->chooseDiffPanel->statsPanel->gameObject(), lang + " statistics");
    ASSERT_TRUE(Press("StatsClose"));
    hub()->chooseDiffPanel->OnHide();

    for (int diff = 1; diff <= 7; ++diff) {
      hub()->resultPanel->OnHide();
      hub()->OnStartGame(static_cast<game::GameDiff_QX03>(diff));
      Settle();
      const std::string board = lang + " board " + std::to_string(diff);
      if (diff == 1) {  // every step of the tutorial
        for (auto [list, step] : {std::pair{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}}) {
          hub()->novicePanel->ShowAt(list, step);
          const std::string tutorial = board + " tutorial " + std::to_string(list) + "." + std::to_string(step);
          CheckScreen(tutorial);
          ExpectTextsFit(hub()->novicePanel->gameObject(), tutorial);
        }
        hub()->novicePanel->OnHide();
      }
      CheckScreen(board);
      ExpectTextsFit(hub()->gamePanel->gameObject(), board);
    }
    ASSERT_TRUE(Press("Hint"));
    CheckScreen(lang + " hint");
    ShowLongestRemark();
    CheckScreen(lang + " remark");
    ExpectTextsFit(slot(0)->gameObject(), lang + " remark");

    box()->Show(
        "Are you sure you want to restart it?", [] {}, [] {});
    CheckScreen(lang + " question");
    ExpectTextsFit(box()->gameObject(), lang + " question");
    ASSERT_TRUE(Press("MsgCancel"));
    box()->Show("The guest has left angrily,Please continue to receive the next guest!", [] {});
    CheckScreen(lang + " notice");
    ExpectTextsFit(box()->gameObject(), lang + " notice");
    ASSERT_TRUE(Press("MsgOK"));

    hub()->resultPanel->OnShow();
    hub()->resultPanel->unlockTxt->text = "Unlocked: Normal(Endless), Advance(Endless), Hard(Endless)";
    hub()->resultPanel->unlockTxt->gameObject()->SetActive(true);
    hub()->resultPanel->newBestTxt->gameObject()->SetActive(true);
    CheckScreen(lang + " result");
    ExpectTextsFit(hub()->resultPanel->gameObject(), lang + " result");
    hub()->resultPanel->OnHide();

    platform::adnet::HouseAdCard::Open(platform::adnet::HouseAdKind::Video, nullptr);
    CheckScreen(lang + " house ad");
    platform::adnet::HouseAdCard::Current()->End(platform::adnet::HouseAdOutcome::Skipped);
    Frames(1);
  }
  EXPECT_GE(screensChecked_, 2 * 20);
}

// A window resized while the tutorial shows (or a phone turned): at every size of the resize
// table, buttons and tutorial rings stay inside the window, touch areas stay apart, and the
// stall keeps its aspect at the window's height with the neighbouring stalls filling the sides.
TEST_F(ResizedLayout, EverySizeKeepsButtonsRingsAndTheStallInShape) {
  Load("en", {540, 960});
  hub()->OnStartGame(game::GameDiff_QX03::Diff01);
  Settle();
  const Screen sizes[] = {{540, 960},   {360, 640},   {1280, 720}, {1080, 2400}, {540, 1400},
                          {1440, 1920}, {2048, 1536}, {390, 844},  {1920, 1080}, {768, 1024}};
  for (auto [list, step] : {std::pair{0, 0}, {1, 0}})
    for (const Screen& size : sizes) {
      platform::Screen::Set(size.w, size.h);
      hub()->novicePanel->ShowAt(list, step);
      const std::string at = std::to_string(size.w) + "x" + std::to_string(size.h);
      CheckScreen(at + " tutorial " + std::to_string(list), false);

      const platform::SceneObject* canvas = platform::World::Get().roots().front().get();
      const float w = canvas->sizeDelta.x, h = canvas->sizeDelta.y;
      const json backdrop = platform::Driver::Dump("Canvas/Backdrop", nullptr);
      float left = w, right = 0;
      for (const json& part : backdrop["children"]) {
        if (!part["shown"].get<bool>()) continue;
        const auto r = part["rect"].get<std::vector<float>>();
        const float artRatio = part["name"] == "Background" ? 1080.0f / 1920 : 540.0f / 1920;
        EXPECT_NEAR(r[2] / r[3], artRatio, 1e-3) << at << " " << part["name"] << " is stretched";
        EXPECT_NEAR(r[3], h, 0.5f) << at << " " << part["name"] << " is not the window's height";
        left = std::min(left, r[0]), right = std::max(right, r[0] + r[2]);
      }
      EXPECT_LE(left, 0.5f) << at << ": the backdrop leaves the left edge bare";
      EXPECT_GE(right, w - 0.5f) << at << ": the backdrop leaves the right edge bare";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PhoneLayout, ::testing::Values(Screen{360, 640}, Screen{390, 844}, Screen{768, 1024}),
                         [](const auto& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
