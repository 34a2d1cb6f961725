#include "game/ads/custom_events.h"

#include "engine/analytics/analytics_service.h"

namespace game {
namespace {

void Send(const std::string& name, nlohmann::ordered_json parameters) {
  // The service's answer is not looked at; without one the report simply goes nowhere.
  if (engine::AnalyticsService* service = engine::AnalyticsService::Current()) {
    service->CustomEvent(name, parameters);
  }
}

}  // namespace

void CustomEvents::Singleton() { FirstCreatedWins<CustomEvents>::Claim(this); }

void CustomEvents::ReportGameOver(int level) { Send("Game_Over", {{"Level# ", level}}); }

void CustomEvents::ReportGameComplete(int level) { Send("Game_Complete", {{"Level# ", level}}); }

void CustomEvents::ReportPurchaseWithCoin(const std::string& item) {
  Send("Store_Purhcase", {{"Item Name : ", item}});
}

}  // namespace game
