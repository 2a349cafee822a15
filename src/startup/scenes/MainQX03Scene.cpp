// The game scene "MainQX03": one canvas holding, in draw order, the stall background, the board,
// the start screen, the difficulty selection, the tutorial, the result panel, the help panel
// and the message box. The start screen is shown first; everything else waits hidden.
#include "startup/scenes/MainQX03Scene.h"

#include "ads/AddAdProviders.h"
#include "ads/AdsManager.h"
#include "game/GameSprites.h"
#include "game/QX03GamePanel.h"
#include "game/QX03Manager.h"
#include "game/StallBackdrop.h"
#include "game/screens/GameCanvasScaler.h"
#include "game/screens/QX03MessageBox.h"
#include "platform/adnetworks/HouseAdCard.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "sdl/audio/AudioSource.h"
#include "services/QX03SoundManager.h"
#include "startup/ABManager.h"
#include "startup/scenes/MainQX03Panels.h"
#include "startup/scenes/MainQX03Parts.h"
#include "startup/scenes/SceneKit.h"
#include "startup/scenes/SceneReferences.h"

namespace startup {

using namespace kit;

namespace {
void BindKeys() {
  auto& events = platform::EventSystem::Get();
  // Enter confirms an open dialog first, as players expect; otherwise it is Next, like Space.
  const std::vector<std::string> confirmOrNext = {"MsgOK", "MsgEnter", "Next"};
  events.BindKey(platform::Key::Space, "Next");
  events.BindKey(platform::Key::Return, confirmOrNext);
  events.BindKey(platform::Key::KeypadEnter, confirmOrNext);
  for (int i = 0; i < 5; ++i) events.BindKey(platform::DigitKey(i + 1), "Arrow" + std::to_string(i));
  events.BindKey(platform::Key::H, "Hint");
  events.BindKey(platform::Key::U, "Undo");
  events.BindKey(platform::Key::CtrlZ, "Undo");
  // Escape backs out of whatever is open: the dialog, the help, the statistics, the selection,
  // the settings, then the board.
  events.BindKey(platform::Key::Escape, std::vector<std::string>{"MsgCancel", "HelpClose", "StatsClose", "ChooseClose",
                                                                 "SettingsClose", "Home"});
}

// An audio source with its clip from the "sound" archive; without the archive (the game scene
// run on its own) the source stays silent.
platform::Ref<platform::AudioSource> Source(SceneObject* parent, const std::string& name, const std::string& clip,
                                            bool loop) {
  auto* source = Node(name, parent)->AddComponent<platform::AudioSource>();
  source->loop = loop;
  const ABManager* assets = ABManager::Instance();
  if (assets) {
    for (const std::string& loaded : assets->LoadedNames())
      if (loaded == "sound")
        if (auto archive = assets->GetBundle("sound")) source->clip = archive->LoadAudioClip(clip);
  }
  return platform::Ref<platform::AudioSource>(source);
}

}  // namespace

void BuildMainQX03(platform::World& world) {
  SceneObject* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<platform::Canvas>();
  // Narrow phones match the width (room above and below), wider screens the height, so the whole
  // stall always fits on screen.
  canvas->AddComponent<screens::GameCanvasScaler>();
  canvas->sizeDelta = {1080, 1920};

  // The stall at its own aspect, the neighbouring stalls beside it on a wide screen.
  SceneObject* backdrop = Fill("Backdrop", canvas);
  auto* stall = backdrop->AddComponent<game::StallBackdrop>();
  SceneObject* background = Node("Background", backdrop, {0, 0}, {1080, 1920});
  MainImage(background, "StallBackground", Color::Hex(0x4A3A33))->raycastTarget = false;
  stall->stall = platform::Ref<SceneObject>(background);
  stall->sideTile = game::GameSprites::Main("StallSide");
  stall->sideFallback = Color::Hex(0x3A2A23);

  SceneObject* managers = Node("QX03Manager", canvas);
  auto* hub = managers->AddComponent<game::QX03Manager>();
  auto* sound = managers->AddComponent<services::QX03SoundManager>();
  sound->bgSound = Source(managers, "BgSound", "bgm", true);
  sound->clickAS = Source(managers, "ClickSound", "click", false);
  sound->cmpEffAS = Source(managers, "CmpEffSound", "cmp", false);

  hub->gamePanel = platform::Ref<game::QX03GamePanel>(BuildGamePanel(canvas, *hub));
  BuildScreens(canvas, *hub);
  hub->messageBox = platform::Ref<screens::QX03MessageBox>(BuildMessageBox(canvas));
  // The two ad providers register with the ad registry before their first frame.
  ads::AddAdProviders(managers);
  // The networks' house-ad card is drawn with the game's own UI art, looked up when it opens.
  platform::adnet::SetHouseAdSpriteSource([](const std::string& name) { return game::GameSprites::UI(name); });
  game::QX03Manager::SetAdRequest([] { ads::AdsManager::Show(nullptr, false); });

  BindKeys();
  refs::CheckScene(world);
}

}  // namespace startup
