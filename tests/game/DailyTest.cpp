// Today's deal: the same game for every player on a day, another the next day; the first result
// of a day counts and the run of days in a row goes on, resets after a gap; the result panel
// shares it as a short text.
#include "game/DailyDeal.h"
#include "game/support/GameFixture.h"
#include "platform/System.h"
#include "rules/Daily.h"
#include "sdl/window/SdlSystemHost.h"
#include "services/QX03UseDataManager.h"

namespace {

using game::GameDiff_QX03;
namespace rules = game::rules;

class Daily : public gametest::GameScene {
 protected:
  void TearDown() override {
    platform::System::SetTodayOverride(std::nullopt);
    platform::InstallSdlSystemHost();  // the real host again, after a test's own
    GameScene::TearDown();
  }
  // Today's deal played to its end by the hint's plans and Next.
  static rules::Game PlayDaily(std::int32_t day) {
    platform::System::SetTodayOverride(day);
    hub()->resultPanel->OnHide();
    hub()->OnStartDaily();
    Settle();
    for (int i = 0; i < 400 && !board()->model.over; ++i) {
      if (box()->gameObject()->activeSelf()) {
        EXPECT_TRUE(Press("MsgOK"));
      } else {
        const auto plan = rules::HintPlan(board()->model);
        const int lane = plan ? plan->front().lane : rules::Press::kNext;
        EXPECT_TRUE(Press(lane < 0 ? "Next" : "Arrow" + std::to_string(lane)));
      }
      Settle(15);
    }
    EXPECT_TRUE(board()->model.over);
    return board()->model;
  }
};

TEST_F(Daily, EveryPlayerGetsTheDaysDealAndTheNextDayAnother) {
  platform::System::SetTodayOverride(20270104);
  platform::Random::Seed(1);
  hub()->OnStartDaily();
  const rules::Game first = board()->model;
  EXPECT_EQ(first.nowDiff, rules::kDailyDifficulty);
  EXPECT_EQ(first.dailyDay, 20270104);
  platform::Random::Seed(999);  // another player's generator: the deal does not depend on it
  hub()->OnStartDaily();
  EXPECT_EQ(board()->model.board, first.board);
  EXPECT_EQ(board()->model.customers, first.customers);
  platform::System::SetTodayOverride(20270105);
  hub()->OnStartDaily();
  EXPECT_NE(board()->model.board, first.board);
}

TEST_F(Daily, TheFirstResultOfADayCountsAndTheDaysRun) {
  const rules::Game day1 = PlayDaily(20270104);
  EXPECT_TRUE(game::DailyDeal::PlayedToday());
  EXPECT_EQ(game::DailyDeal::Streak(), 1);
  EXPECT_EQ(services::QX03UseDataManager::GetInt(game::DailyDeal::kLastScore, -1), day1.score);
  ASSERT_TRUE(hub()->resultPanel->shareObj->activeSelf()) << "the result offers Share";

  // Shared: the text names the day, the difficulty, the points, the skewers and a face per customer.
  std::string shared;
  platform::SystemHost host;
  host.shareText = [&shared](const std::string& text) -> std::optional<std::string> {
    shared = text;
    return std::string("copied");
  };
  platform::System::SetHost(host);
  ASSERT_TRUE(Press("Share"));
  EXPECT_EQ(shared, game::DailyDeal::ShareText(day1));
  EXPECT_EQ(shared.rfind("Skewers — Today's deal 2027-01-04\nNormal · " + std::to_string(day1.score) + " points · ", 0),
            0u)
      << shared;
  EXPECT_NE(hub()->resultPanel->dailyTxt->text.find("Copied"), std::string::npos);

  PlayDaily(20270104);  // again the same day: the first result stands
  EXPECT_EQ(services::QX03UseDataManager::GetInt(game::DailyDeal::kLastScore, -1), day1.score);
  EXPECT_EQ(game::DailyDeal::Streak(), 1);
  PlayDaily(20270105);
  EXPECT_EQ(game::DailyDeal::Streak(), 2);
  platform::System::SetTodayOverride(20270107);
  EXPECT_EQ(game::DailyDeal::Streak(), 0) << "a day missed: the run has ended";
  PlayDaily(20270107);
  EXPECT_EQ(game::DailyDeal::Streak(), 1);
}

}  // namespace
