#include "game/gameplay/status_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/color.h"
#include "tests/game/gameplay/hud_fixture.h"

namespace game {
namespace {

using StatusPanelTest = testing::HudFixture;

struct LabelCase {
  const char* property;
  void (StatusPanel::*write)(int);
  int value;
  const char* label;
  const char* shown;
};

TEST_F(StatusPanelTest, EachPropertyWritesItsLabelInPlainDecimals) {
  const LabelCase cases[] = {
      {"TimeCounter", &StatusPanel::SetTimeCounter, 57, HudPaths::kTimeLabel, "57"},
      {"TimeCounter", &StatusPanel::SetTimeCounter, 0, HudPaths::kTimeLabel, "0"},
      {"TimeCounter", &StatusPanel::SetTimeCounter, -2, HudPaths::kTimeLabel, "-2"},
      {"Level", &StatusPanel::SetLevel, 1, HudPaths::kLevelLabel, "LEVEL 1"},
      {"Level", &StatusPanel::SetLevel, 12, HudPaths::kLevelLabel, "LEVEL 12"},
      {"Score", &StatusPanel::SetScore, 0, HudPaths::kScoreLabel, "0"},
      {"Score", &StatusPanel::SetScore, 1234567, HudPaths::kScoreLabel, "1234567"},
      {"Score", &StatusPanel::SetScore, -35, HudPaths::kScoreLabel, "-35"},
      {"TargetScore", &StatusPanel::SetTargetScore, 1250, HudPaths::kTargetLabel, "1250"},
  };
  for (const LabelCase& c : cases) {
    (status().*c.write)(c.value);
    EXPECT_EQ(Label(c.label)->text(), c.shown) << c.property << " = " << c.value;
  }
  // Each property has a label of its own.
  EXPECT_EQ(Label(HudPaths::kTimeLabel)->text(), "-2");
  EXPECT_EQ(Label(HudPaths::kLevelLabel)->text(), "LEVEL 12");
  EXPECT_EQ(Label(HudPaths::kScoreLabel)->text(), "-35");
  EXPECT_EQ(Label(HudPaths::kTargetLabel)->text(), "1250");
}

/// Writes the countdown to the panel every frame, cut to whole seconds, as the level
/// controller does. Made after the panel, so its Update runs after the panel's would.
class CountdownWriter : public engine::Behaviour {
 public:
  void Update() override {
    if (panel) panel->SetTimeCounter(static_cast<int>(seconds));
  }
  engine::Handle<StatusPanel> panel;
  float seconds = 60;
};

TEST_F(StatusPanelTest, TimeTurnsRedInTheFrameTenSecondsOrLessAreShownAndStaysRed) {
  engine::Text* time = Label(HudPaths::kTimeLabel);
  const engine::Color authored = time->color();
  ASSERT_NE(authored, engine::Color::Red());
  auto* writer = world_.CreateObject("Controller")->AddComponent<CountdownWriter>();
  writer->panel = hud_.status_panel;

  struct Step {
    float seconds;
    const char* shown;
    bool red;
  };
  const Step steps[] = {
      {60.0f, "60", false}, {11.9f, "11", false}, {11.0f, "11", false}, {10.9f, "10", true},
      {15.0f, "15", true},  {3.2f, "3", true},    {45.0f, "45", true},
  };
  for (const Step& step : steps) {
    writer->seconds = step.seconds;
    Frame();
    EXPECT_EQ(time->text(), step.shown) << step.seconds;
    EXPECT_EQ(time->color(), step.red ? engine::Color::Red() : authored) << step.seconds;
  }
}

TEST_F(StatusPanelTest, TimeTextThatIsNoWholeNumberLeavesTheColour) {
  engine::Text* time = Label(HudPaths::kTimeLabel);
  const engine::Color authored = time->color();
  // The authored text before the first write is one of them.
  Frame();
  EXPECT_EQ(time->color(), authored) << time->text();
  for (const char* text : {"", "--", "ten", "9.5", "5s", "99999999999"}) {
    time->SetText(text);
    Frame();
    EXPECT_EQ(time->color(), authored) << '"' << text << '"';
  }
  // Blanks around a number and a sign are still a number.
  time->SetText(" +7 ");
  Frame();
  EXPECT_EQ(time->color(), engine::Color::Red());
}

TEST_F(StatusPanelTest, LabelsWithoutTextComponentsAreSkipped) {
  // A panel whose labels were never wired formats nothing and warns about nothing.
  auto* bare = world_.CreateObject("BarePanel")->AddComponent<StatusPanel>();
  bare->SetTimeCounter(5);
  bare->SetLevel(2);
  bare->SetScore(10);
  bare->SetTargetScore(20);
  Frame();
  EXPECT_EQ(Label(HudPaths::kTimeLabel)->text(), "--");
  EXPECT_EQ(Label(HudPaths::kScoreLabel)->text(), "0");
}

}  // namespace
}  // namespace game
