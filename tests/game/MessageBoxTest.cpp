// The shared dialog's two forms and the order of hide and action.
#include "game/support/GameFixture.h"

namespace {

using MessageBox = gametest::GameScene;

TEST_F(MessageBox, TheNoticeShowsOnlyOkAndHidesBeforeItsActionRuns) {
  bool hiddenWhenRun = false;
  // The action reads the box's state at the moment it runs, which is what proves the order of
  // hiding and acting.
  box()->Show("hello", [&] { hiddenWhenRun = !box()->gameObject()->activeSelf(); });
  EXPECT_TRUE(box()->gameObject()->activeSelf());
  EXPECT_TRUE(box()->okBtn->gameObject()->activeSelf());
  EXPECT_FALSE(box()->enterBtn->gameObject()->activeSelf());
  EXPECT_EQ(box()->okTxt->text, "OK");
  ASSERT_TRUE(Press("MsgOK"));
  EXPECT_TRUE(hiddenWhenRun);
  EXPECT_FALSE(box()->gameObject()->activeSelf());
}

TEST_F(MessageBox, TheQuestionRunsConfirmOrCancelAndAnAbsentActionJustCloses) {
  int confirmed = 0;
  // The null is the cancel action: pressing Cancel must then only close the box.
  box()->Show(
      "sure", [&] { ++confirmed; }, nullptr);
  EXPECT_TRUE(box()->isQuestion());
  EXPECT_EQ(box()->enterTxt->text, "Enter");
  EXPECT_EQ(box()->celTxt->text, "Cancel");
  EXPECT_FALSE(box()->okBtn->gameObject()->activeSelf());
  ASSERT_TRUE(Press("MsgCancel"));
  EXPECT_EQ(confirmed, 0);
  EXPECT_FALSE(box()->gameObject()->activeSelf());
  // Cancel closed the box, so it has to be shown again before Enter can be pressed.
  box()->Show(
      "sure", [&] { ++confirmed; }, nullptr);
  ASSERT_TRUE(Press("MsgEnter"));
  EXPECT_EQ(confirmed, 1);
}

TEST_F(MessageBox, AnActionMayShowTheBoxAgainAndANoticeReplacesAQuestion) {
  // This depends on the box hiding before it runs the action. If it hid afterwards, "second" would
  // vanish as soon as it was shown.
  box()->Show("first", [&] { box()->Show("second", nullptr); });
  ASSERT_TRUE(Press("MsgOK"));
  EXPECT_TRUE(box()->gameObject()->activeSelf());
  EXPECT_EQ(box()->msgTxt->text, "second");
  int confirmed = 0;
  box()->Show(
      "question", [&] { ++confirmed; }, nullptr);
  // The question is still unanswered here. Its confirm action must be dropped with it, so the OK
  // below leaves confirmed at 0.
  box()->Show("notice", nullptr);
  EXPECT_FALSE(box()->enterBtn->gameObject()->activeSelf());
  EXPECT_FALSE(box()->cancelBtn->gameObject()->activeSelf());
  ASSERT_TRUE(Press("MsgOK"));
  EXPECT_EQ(confirmed, 0);
  EXPECT_FALSE(Press("MsgEnter"));  // not on screen
}

TEST_F(MessageBox, FrameHooksNeverReachIt) {
  box()->msgTxt->text = "kept";
  // The empty text is a marker: InitLanguage would fill it with "Enter".
  box()->enterTxt->text = "";
  // The object is activated directly, not through Show, so frames run on an active box and nothing
  // but a frame hook could change the texts.
  box()->gameObject()->SetActive(true);
  Frames(3);
  EXPECT_EQ(box()->enterTxt->text, "");  // InitLanguage did not run
  box()->InitLanguage();
  EXPECT_EQ(box()->enterTxt->text, "Enter");
}

}  // namespace
