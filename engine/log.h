#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Debug lines are for whoever develops or debugs the game, not for players: standard error
/// shows them only when the environment sets PROSPECTOR_DEBUG; a sink gets them all.
enum class LogLevel { kDebug, kInfo, kWarning, kError };

/// Name of a level as log output prints it: "debug", "info", "warning", "error".
std::string_view LogLevelName(LogLevel level);

/// The engine's log. Lines go to standard error unless a sink captures them.
/// Main thread only, like the rest of the engine.
class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  static void Debug(const std::string& text) { Write(LogLevel::kDebug, text); }
  static void Info(const std::string& text) { Write(LogLevel::kInfo, text); }
  static void Warning(const std::string& text) { Write(LogLevel::kWarning, text); }
  static void Error(const std::string& text) { Write(LogLevel::kError, text); }
  static void Write(LogLevel level, const std::string& text);

  /// Replaces the sink; an empty sink restores the default (standard error).
  /// Returns the previous sink so that a capture can put it back.
  static Sink SetSink(Sink sink);
};

/// Captures every log line while it lives (tests, headless script runners).
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  /// How many captured lines have exactly this level and text.
  int Count(LogLevel level, std::string_view text) const;
  /// Whether some captured line of this level contains the fragment.
  bool Contains(LogLevel level, std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
  Log::Sink previous_;
};

}  // namespace engine
