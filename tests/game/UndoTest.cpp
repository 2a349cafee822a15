// Undo: the last press taken back, the game exactly as it stood before it (board, patience,
// score, customers, the generator), three a game, never across a skewer, a departure or a deal;
// the button, U and Ctrl+Z, and the record of a game with undos plays back the same.
#include "game/QX03NPCManager.h"
#include "game/UndoButton.h"
#include "game/support/GameFixture.h"
#include "platform/ui/Key.h"

namespace {

using game::GameDiff_QX03;
namespace rules = game::rules;

class Undo : public gametest::GameScene {
 protected:
  static game::UndoButton* undo() { return platform::World::Get().FindComponent<game::UndoButton>(); }
};

TEST_F(Undo, TakesBackThePressExactlyAndCountsDown) {
  Start(GameDiff_QX03::Diff02);
  const rules::Game before = board()->model;
  const std::string generator = platform::Random::SaveState();
  ASSERT_TRUE(Press("Arrow0"));
  Settle();
  ASSERT_NE(board()->model.board, before.board);
  ASSERT_TRUE(board()->CanUndo());
  ASSERT_TRUE(Press("Undo"));
  rules::Game expected = before;
  expected.undosLeft = rules::kFreeUndos - 1;
  EXPECT_EQ(board()->model, expected);
  EXPECT_EQ(board()->shown, expected) << "the board shows the game it took back";
  EXPECT_EQ(platform::Random::SaveState(), generator);
  EXPECT_FLOAT_EQ(item(0)->nowPos, static_cast<float>(before.board.lanes[0].row));
  EXPECT_EQ(slot(0)->data->nowHp, before.customers.slots[0]->nowHp);
  EXPECT_FALSE(board()->CanUndo()) << "nothing before the game's first press";
  Frames(1);
  EXPECT_EQ(undo()->countTxt->text, "2");
  EXPECT_LT(undo()->button->gameObject()->GetComponent<platform::Image>()->color.a, 1.0f) << "dimmed";
}

TEST_F(Undo, NeverAcrossASkewerAndThreeThenTheVideo) {
  Start(GameDiff_QX03::Diff02);
  Place({{1, 3}, {2, 3}, {3, 3}});
  ASSERT_TRUE(Press("Next"));
  Settle(15);
  ASSERT_EQ(board()->playerCmpNum, 1);
  EXPECT_FALSE(board()->CanUndo()) << "a made skewer stands";
  const rules::Game served = board()->model;
  ASSERT_TRUE(Press("Undo"));
  EXPECT_EQ(board()->model, served);

  // Keys take back as the button does; after three the video button stands in its place. On
  // pieces that jump together on their own rows no press makes a line.
  Place({{1, 0}, {12, 1}, {1, 2}});
  for (const platform::Key key : {platform::Key::U, platform::Key::CtrlZ, platform::Key::U}) {
    ASSERT_TRUE(Press("Next"));
    Settle(15);
    ASSERT_TRUE(board()->CanUndo());
    platform::EventSystem::Get().QueueKey(key);
    Frames(1);
  }
  EXPECT_EQ(board()->model.undosLeft, 0);
  Frames(1);
  EXPECT_TRUE(undo()->adObj->activeSelf());
  ASSERT_TRUE(Press("Next"));
  Settle(15);
  board()->AddUndo();  // a video watched
  board()->Undo();
  EXPECT_EQ(board()->model.undosLeft, 0);
  EXPECT_EQ(board()->record.moves.back().kind, rules::Move::Kind::Undo);
}

TEST_F(Undo, AGameWithUndosReplaysToWhereItEnded) {
  Start(GameDiff_QX03::Diff03);
  for (const char* press : {"Arrow1", "Next", "Undo", "Arrow2", "Undo", "Next", "Next"}) {
    ASSERT_TRUE(Press(press)) << press;
    Settle(15);
  }
  std::string why;
  const auto replayed = rules::Replay(board()->record, game::QX03NPCManager::Table(board()->record.chinese), &why);
  ASSERT_TRUE(replayed) << why;
  EXPECT_EQ(*replayed, board()->model);
}

}  // namespace
