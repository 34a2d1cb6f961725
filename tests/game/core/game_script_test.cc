/*
 * Checks the two routes by which a script sends events: broadcasting on the global channel shared
 * by all registered scripts, and notifying through a channel of its own. A script has to register
 * before it can broadcast, and from then on hears global events through its overridden handler.
 * Destroying the script ends that registration.
 */
#include "game/core/game_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/world.h"

namespace game {
namespace {

// Records the names of the events that arrive through the global channel.
class Panel : public GameScript {
 public:
  void OnAppEventHanlder(const GameEventPtr& event_args) override {
    heard.push_back(event_args->Name());
  }
  std::vector<std::string> heard;
};

class GameScriptTest : public ::testing::Test {
 protected:
  GameScriptTest() {
    world_.registry().Register("Root", [](engine::Scene&) {});
    world_.LoadRootScene("Root");
  }
  engine::World world_{{}};
};

TEST_F(GameScriptTest, RegisteringListensOnceToTheGlobalChannelUntilDestroyed) {
  Panel* panel = world_.CreateObject("Panel")->AddComponent<Panel>();
  panel->RegisterGameEventController();
  // A second registration must not add a second listener, or the panel would hear \"Resume\"
  // twice.
  panel->RegisterGameEventController();
  GameEventController* controller = GameEventController::Instance();
  EXPECT_EQ(controller->GameEvent.listener_count(), 1);

  panel->BroadcastEvent(std::make_shared<ButtonEventArgs>("Resume"));
  panel->BroadcastEvent(nullptr);
  EXPECT_EQ(panel->heard, (std::vector<std::string>{"Resume"}));

  world_.Destroy(&panel->gameObject());
  // Destruction is queued, so the listener leaves the list only once this frame has run.
  world_.Frame(1.0f / 60);
  EXPECT_EQ(controller->GameEvent.listener_count(), 0);
}

TEST_F(GameScriptTest, TheLocalChannelReachesOnlyItsOwnListeners) {
  Panel* panel = world_.CreateObject("Panel")->AddComponent<Panel>();
  Panel* menu = world_.CreateObject("Menu")->AddComponent<Panel>();
  // The panel listens globally as well, so a local event that leaked into the global channel would
  // show up in `heard`.
  panel->RegisterGameEventController();
  std::vector<std::string> local;
  const GameEventSubscription on_panel =
      panel->GameEvent.Subscribe(menu, [&](const GameEventPtr& e) { local.push_back(e->Name()); });

  panel->NotifyEvent(std::make_shared<ButtonEventArgs>("CloseSetting"));
  panel->NotifyEvent(nullptr);
  EXPECT_EQ(local, (std::vector<std::string>{"CloseSetting"}));
  EXPECT_TRUE(panel->heard.empty()) << "a local event never reaches the global channel";
}

TEST_F(GameScriptTest, BroadcastingUnregisteredIsReportedAndDropped) {
  Panel* panel = world_.CreateObject("Panel")->AddComponent<Panel>();
  Panel* other = world_.CreateObject("Other")->AddComponent<Panel>();
  // With a registered listener standing by, its silence shows that the event was dropped and not
  // just unheard.
  other->RegisterGameEventController();
  engine::LogCapture log;
  panel->BroadcastEvent(std::make_shared<ButtonEventArgs>("Quit"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "without a registered event controller"));
  EXPECT_TRUE(other->heard.empty());
}

}  // namespace
}  // namespace game
