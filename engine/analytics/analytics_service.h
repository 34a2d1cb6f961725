#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/system.h"

namespace engine {

/// The game's analytics back end: a local service that takes named custom events with
/// text-keyed parameters. Nothing leaves the device: each event is appended as one JSON line
/// to `analytics.jsonl` in the world's data folder (none without a data folder), and the
/// events of this run are kept in memory for diagnostics. Nothing personal is recorded: only
/// what the game passes, plus the game clock. Main thread only.
class AnalyticsService : public System {
 public:
  struct Event {
    std::string name;
    nlohmann::ordered_json parameters;
    double game_time;
  };
  using Observer = std::function<void(const Event&)>;

  /// Keeps the folder's path only; the file is opened per event.
  explicit AnalyticsService(std::filesystem::path data_dir);

  /// Records one event. The outcome is not reported: a full disk loses the line, never the
  /// game. The parameters must be a JSON object.
  void CustomEvent(const std::string& name, const nlohmann::ordered_json& parameters);

  /// Events recorded in this run, oldest first.
  const std::vector<Event>& events() const { return events_; }
  /// Called after each event is recorded (a headless script runner prints them).
  void SetObserver(Observer observer) { observer_ = std::move(observer); }
  /// The log file; empty without a data folder.
  const std::filesystem::path& file_path() const { return file_path_; }

  /// The service of the current world, or nullptr.
  static AnalyticsService* Current();

  /// The log keeps at most this many bytes; older lines are dropped when it grows past it.
  static constexpr std::uintmax_t kMaxFileBytes = 256 * 1024;

 private:
  void Append(const std::string& line);

  std::filesystem::path file_path_;
  std::vector<Event> events_;
  Observer observer_;
};

}  // namespace engine
