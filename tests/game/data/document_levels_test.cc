#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "tests/game/data/document_fixture.h"

namespace game {
namespace {

using testing::Item;

// Level preparation draws many times, so these runs have no store: saves are dropped.
class LevelsTest : public testing::DocumentFixture {
 protected:
  LevelsTest() : DocumentFixture(/*with_store=*/false) { document_->Init(); }

  // Brings the saved level to `level` the way play does: a new game, then won levels.
  void ReachLevel(int level) {
    document_->NewGame();
    while (document_->Level() < level) {
      document_->SetTotalScore(document_->TagetScore());
      document_->FinishLevel();
    }
  }
};

TEST_F(LevelsTest, NewGameStartsLevelOneWithItsBudget) {
  document_->SetTotalScore(5000);
  std::set<int> budgets;
  for (int i = 0; i < 20000; ++i) {
    document_->NewGame();
    budgets.insert(document_->LevelScore());
  }
  EXPECT_EQ(document_->Level(), 1);
  EXPECT_EQ(document_->TotalTime(), 61);
  EXPECT_EQ(document_->TagetScore(), 800);
  EXPECT_EQ(document_->TotalScore(), 0);
  EXPECT_FALSE(document_->IsFirstTime());
  EXPECT_EQ(document_->timer().StartTime(), 61);
  EXPECT_TRUE(document_->timer().IsPaused()) << "the level start runs it";
  EXPECT_EQ(*budgets.begin(), 1600);
  EXPECT_EQ(*budgets.rbegin(), 2299);
  EXPECT_EQ(budgets.size(), 700u) << "every budget can come up";
}

// For each target that came up, the lowest and the highest budget that came with it.
using BudgetsByTarget = std::map<int, std::pair<int, int>>;

// Budgets worked out by hand: the gap from the old target to the new one (none when the
// target fell) plus the margin, 800 ... 1999 after Continue and 200 ... 799 after a win.
struct BudgetCase {
  int level;
  int old_target;
  BudgetsByTarget expected;
};

TEST_F(LevelsTest, ContinueTargetsAndBudgetsCoverTheirRanges) {
  const BudgetCase cases[] = {
      {1, 0, {{800, {1600, 2799}}}},
      {2, 800, {{2000, {2000, 3199}}, {2500, {2500, 3699}}}},
      // Every level-3 target is below 5000: the budget is the margin alone.
      {3, 5000, {{3200, {800, 1999}}, {3700, {800, 1999}}, {4200, {800, 1999}}}},
  };
  for (const BudgetCase& c : cases) {
    ReachLevel(c.level);
    document_->SetTotalScore(1234);
    BudgetsByTarget seen;
    for (int i = 0; i < 20000; ++i) {
      document_->SetTagetScore(c.old_target);
      document_->Continue();
      const int budget = document_->LevelScore();
      const auto it = seen.try_emplace(document_->TagetScore(), budget, budget).first;
      it->second.first = std::min(it->second.first, budget);
      it->second.second = std::max(it->second.second, budget);
    }
    EXPECT_EQ(seen, c.expected) << "level " << c.level;
    EXPECT_EQ(document_->TotalTime(), 61);
    EXPECT_EQ(document_->TotalScore(), 1234) << "Continue keeps the total in memory";
  }
}

TEST_F(LevelsTest, ContinueRightAfterStartUpBudgetsTheWholeTarget) {
  document_->Continue();  // saved level 1, no target held yet
  EXPECT_EQ(document_->TagetScore(), 800);
  EXPECT_GE(document_->LevelScore(), 800 + 800);
  EXPECT_LE(document_->LevelScore(), 800 + 1999);
}

TEST_F(LevelsTest, NextLevelTargetsBudgetsAndTime) {
  struct Case {
    int level;
    int lowest;
    int highest;
  };
  const Case cases[] = {{2, 1800, 2100}, {3, 2800, 3400}, {5, 4800, 6000}, {10, 9800, 12500}};
  for (const Case& c : cases) {
    ReachLevel(c.level);
    std::set<int> targets;
    for (int i = 0; i < 20000; ++i) {
      document_->GoNextLevel();
      targets.insert(document_->TagetScore());
    }
    std::set<int> allowed;
    for (int t = c.lowest; t <= c.highest; t += 300) allowed.insert(t);
    EXPECT_EQ(targets, allowed) << "level " << c.level;
    EXPECT_EQ(document_->TotalTime(), 60);
  }
}

TEST_F(LevelsTest, NextLevelBudgetsTheGapToTheNewTargetPlusItsMargin) {
  const BudgetCase cases[] = {
      {2, 800, {{1800, {1200, 1799}}, {2100, {1500, 2099}}}},
      // From 3100 a target of 2800 falls and 3100 stays: the margin alone; 3400 adds 300.
      {3, 3100, {{2800, {200, 799}}, {3100, {200, 799}}, {3400, {500, 1099}}}},
  };
  for (const BudgetCase& c : cases) {
    ReachLevel(c.level);
    BudgetsByTarget seen;
    for (int i = 0; i < 20000; ++i) {
      document_->SetTagetScore(c.old_target);
      document_->GoNextLevel();
      const int budget = document_->LevelScore();
      const auto it = seen.try_emplace(document_->TagetScore(), budget, budget).first;
      it->second.first = std::min(it->second.first, budget);
      it->second.second = std::max(it->second.second, budget);
    }
    EXPECT_EQ(seen, c.expected) << "level " << c.level;
  }
}

TEST_F(LevelsTest, NextLevelAfterLevelOneBudgetsTheGap) {
  ReachLevel(1);
  document_->SetTotalScore(950);
  document_->FinishLevel();  // won level 1 with its target 800
  ASSERT_EQ(document_->Level(), 2);
  document_->GoNextLevel();
  const int target = document_->TagetScore();
  ASSERT_TRUE(target == 1800 || target == 2100);
  EXPECT_GE(document_->LevelScore(), target - 800 + 200);
  EXPECT_LE(document_->LevelScore(), target - 800 + 799);
  EXPECT_EQ(document_->TotalScore(), 950) << "from the progress as the win left it";
}

TEST_F(LevelsTest, ATargetBelowTheLastOneStillGetsAFilledField) {
  ReachLevel(11);
  document_->SetTagetScore(13700);  // the highest target of level 11 was just reached
  for (int i = 0; i < 200; ++i) {
    document_->SetTagetScore(13700);
    document_->GoNextLevel();  // level 11 again: 10800 ... 13800
    ASSERT_GE(document_->LevelScore(), 200) << "target " << document_->TagetScore();
    if (document_->TagetScore() <= 13700) {
      ASSERT_LE(document_->LevelScore(), 799) << "only the margin when the target fell";
    }
  }
}

TEST_F(LevelsTest, NextLevelRunsTheCountdownAndAClockMakesItSeventy) {
  for (const int level : {2, 7, 30}) {
    ReachLevel(level);
    document_->Init();
    document_->GoNextLevel();
    EXPECT_EQ(document_->TotalTime(), 60);
    document_->BuyPickupItem(Item(ItemPickupType::CLOCK), 0, 1);
    document_->GoNextLevel();
    EXPECT_EQ(document_->TotalTime(), 70) << "level " << level;
    EXPECT_EQ(document_->Counter(), 70);
    EXPECT_FALSE(document_->timer().IsPaused());
  }
}

TEST_F(LevelsTest, CountdownControlAndFinish) {
  document_->NewGame();
  Frame();  // the timer's and the document's Start
  document_->StartTimer();
  EXPECT_EQ(document_->Counter(), 61);
  document_->PauseLevel();
  EXPECT_TRUE(document_->timer().IsPaused());
  document_->ResumeLevel();
  document_->timer().SetCounter(0.25f);
  EXPECT_EQ(document_->Counter(), 0);
  EXPECT_FALSE(document_->IsFinished());
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_TRUE(document_->IsFinished());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(DocumentOnRequestTest, ADocumentMadeOnFirstRequestBringsItsOwnCountdown) {
  engine::World world({});
  world.registry().Register("Root", [](engine::Scene&) {});
  world.LoadRootScene("Root");
  Document* document = Document::Instance();
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->gameObject().name(), "Document (Singleton)");
  EXPECT_EQ(document->gameObject().GetComponent<CountdownTimer>(), &document->timer());
  world.Frame(0.5f);  // its Start stops the countdown
  EXPECT_EQ(document->Counter(), 0);
  document->Init();
  document->NewGame();
  document->StartTimer();
  world.Frame(0.5f);
  EXPECT_EQ(document->Counter(), 60);
  EXPECT_EQ(document->gameObject().GetComponents<CountdownTimer>().size(), 1u);
}

}  // namespace
}  // namespace game
