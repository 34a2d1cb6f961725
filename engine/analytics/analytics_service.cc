/*
 * Records each event in three steps: a JSON line is appended to the log, the event is kept in
 * memory, and the observer is told. File errors are not passed on, so the list in memory can hold
 * events that the log has lost.
 */
#include "engine/analytics/analytics_service.h"

#include <fstream>
#include <iterator>

#include "engine/time.h"
#include "engine/world.h"

namespace engine {

AnalyticsService::AnalyticsService(std::filesystem::path data_dir) {
  if (!data_dir.empty()) file_path_ = data_dir / "analytics.jsonl";
}

AnalyticsService* AnalyticsService::Current() {
  World* world = World::Current();
  return world ? world->GetSystem<AnalyticsService>() : nullptr;
}

void AnalyticsService::CustomEvent(const std::string& name,
                                   const nlohmann::ordered_json& parameters) {
  // Parameters that are not a JSON object are replaced by an empty one, so each line keeps the
  // same shape.
  Event event{name, parameters.is_object() ? parameters : nlohmann::ordered_json::object(),
              Time::Now()};
  nlohmann::ordered_json line;
  line["event"] = event.name;
  line["parameters"] = event.parameters;
  line["game_time"] = event.game_time;
  // Event texts come from the game and may hold invalid UTF-8: replaced, never thrown on.
  Append(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
  events_.push_back(std::move(event));
  if (observer_) observer_(events_.back());
}

void AnalyticsService::Append(const std::string& line) {
  if (file_path_.empty()) return;
  std::error_code error;
  // For a missing file `file_size` fails and returns the largest value, so `!error` is what
  // prevents trimming there.
  if (std::filesystem::file_size(file_path_, error) > kMaxFileBytes && !error) {
    // Keep the newer half: the log is for looking at recent play, not an archive.
    std::ifstream in(file_path_, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Cutting after a newline keeps whole lines: with 300000 bytes the search starts at 150000.
    const auto cut = text.find('\n', text.size() / 2);
    std::ofstream(file_path_, std::ios::binary | std::ios::trunc)
        << (cut == std::string::npos ? "" : text.substr(cut + 1));
  }
  std::ofstream out(file_path_, std::ios::binary | std::ios::app);
  out << line << '\n';
}

}  // namespace engine
