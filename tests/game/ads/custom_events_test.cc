/*
 * Checks which analytics events the CustomEvents component sends and that one instance of it lives
 * on across scene loads. The fixture registers two scenes that each create a reporter, and loading
 * the root scene brings up the first. The tests call it through CustomEvents::Instance() and read
 * the outcome from the analytics service's event list. The service is added before the root scene
 * loads, so it exists by the time a reporter does.
 */
#include "game/ads/custom_events.h"

#include <gtest/gtest.h>

#include "engine/analytics/analytics_service.h"
#include "engine/world.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60;

class CustomEventsTest : public ::testing::Test {
 protected:
  CustomEventsTest() {
    service_ = world_.AddSystem<engine::AnalyticsService>(world_.data_dir());
    world_.registry().Register("Root", [](engine::Scene& scene) {
      scene.CreateObject("CustomEvents")->AddComponent<CustomEvents>();
    });
    world_.registry().Register("Later", [](engine::Scene& scene) {
      scene.CreateObject("AnotherReporter")->AddComponent<CustomEvents>();
    });
    world_.LoadRootScene("Root");
  }
  // Needs at least one recorded event, since back() on an empty list is undefined.
  nlohmann::ordered_json Last() const {
    const auto& event = service_->events().back();
    return {{"event", event.name}, {"parameters", event.parameters}};
  }

  engine::World world_{{}};
  engine::AnalyticsService* service_;
};

TEST_F(CustomEventsTest, EachReportSendsItsNameAndItsOneParameter) {
  CustomEvents* reporter = CustomEvents::Instance();
  ASSERT_NE(reporter, nullptr);
  struct Case {
    std::function<void()> report;
    nlohmann::ordered_json expected;
  } cases[] = {
      {[&] { reporter->ReportGameOver(3); },
       {{"event", "Game_Over"}, {"parameters", {{"Level# ", 3}}}}},
      {[&] { reporter->ReportGameComplete(4); },
       {{"event", "Game_Complete"}, {"parameters", {{"Level# ", 4}}}}},
      {[&] { reporter->ReportPurchaseWithCoin("Lockedclaw4"); },
       {{"event", "Store_Purhcase"}, {"parameters", {{"Item Name : ", "Lockedclaw4"}}}}},
  };
  for (const Case& c : cases) {
    c.report();
    EXPECT_EQ(Last(), c.expected);
  }
  // Catches a report that sends two events, which Last() alone would miss.
  EXPECT_EQ(service_->events().size(), 3u);
}

TEST_F(CustomEventsTest, TheFirstReporterWinsAndSurvivesSceneChanges) {
  CustomEvents* first = CustomEvents::Instance();
  world_.LoadSceneAsync("Later");
  world_.Frame(kFrame);
  world_.Frame(kFrame);
  EXPECT_EQ(CustomEvents::Instance(), first);
  EXPECT_EQ(world_.FindObject("AnotherReporter"), nullptr) << "the duplicate removed itself";
  EXPECT_EQ(&first->gameObject().scene(), &world_.persistent_scene());
  // Unloading the duplicate's scene must leave the first reporter able to send.
  world_.UnloadSceneAsync("Later");
  world_.Frame(kFrame);
  first->ReportGameOver(1);
  EXPECT_EQ(Last()["event"], "Game_Over");
}

}  // namespace
}  // namespace game
