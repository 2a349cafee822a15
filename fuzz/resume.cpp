// A saved game from outside: whatever the bytes, the game either sets the file aside with one
// line, or continues it in the real game scene and plays on; the presses below (every board
// button, the notice's OK, hints and undos, each turn shown to its end) must neither crash nor
// hang, and the board must come to rest after each.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "Quiet.h"
#include "app/GameRegistry.h"
#include "game/QX03GameHint.h"
#include "game/QX03GamePanel.h"
#include "game/QX03Manager.h"
#include "game/SavedGameFile.h"
#include "game/screens/QX03MessageBox.h"
#include "game/screens/QX03ResultPanel.h"
#include "platform/System.h"
#include "platform/core/World.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {
constexpr int kPresses = 24;

void Frame() { platform::World::Get().Frame(1.0 / 60.0); }

bool LoadScene() {
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("skewers-fuzz-resume-" + std::to_string(::getpid()))).string() + "/";
  std::filesystem::create_directories(folder);
  platform::System::SetPersistentDataPathOverride(folder);
  platform::PlayerPrefs::Reload();
  app::RegisterGame();
  platform::World::Get().LoadScene("MainQX03");
  Frame();
  return game::Hub() != nullptr;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QuietLog quiet;
  static const bool loaded = LoadScene();
  if (!loaded) return 0;
  game::QX03Manager& hub = *game::Hub();
  {
    std::ofstream file(game::SavedGameFile::Path(), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  if (hub.HasSavedGame()) {
    hub.OnContinueGame();
    game::QX03GamePanel& board = *hub.gamePanel.get();
    for (int i = 0; i < kPresses; ++i) {
      // The input's own bytes pick the presses, so the fuzzer steers the game too.
      const int pick = size ? data[(i * 7) % size] % 9 : i % 9;
      if (hub.messageBox->gameObject()->activeSelf()) {
        board.OnRefreshItem();
        hub.messageBox->OnHide();
      } else if (pick < 6) {
        pick == 0 ? board.OnNextBtnEvent() : board.OnStepBtnEvent(pick - 1);
      } else if (pick == 6) {
        board.hint->OnHintBtnEvent();
      } else {
        board.Undo();
      }
      board.Hurry();
      Frame();
      if (hub.resultPanel->gameObject()->activeSelf()) break;
    }
  }
  hub.OnBackHomePage();
  std::error_code error;
  std::filesystem::remove(game::SavedGameFile::Path(), error);
  return 0;
}
