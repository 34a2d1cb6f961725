/*
 * Sends log lines to one process-wide sink, or to standard error while that sink is empty.
 * LogCapture installs its own sink on construction and puts the previous one back on destruction,
 * so nested captures must end in reverse order of creation; meanwhile only the innermost one
 * receives lines.
 */
#include "engine/log.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

// Built on first use, so code that logs during static initialisation still finds a constructed
// sink.
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::kDebug:
      return "debug";
    case LogLevel::kInfo:
      return "info";
    case LogLevel::kWarning:
      return "warning";
    case LogLevel::kError:
      return "error";
  }
  return "info";
}

void Log::Write(LogLevel level, const std::string& text) {
  if (const Sink& sink = CurrentSink()) {
    sink(level, text);
    return;
  }
  // The environment is read once, at the first line written without a sink; later changes to the
  // variable have no effect.
  static const bool show_debug = std::getenv("PROSPECTOR_DEBUG") != nullptr;
  if (level == LogLevel::kDebug && !show_debug) return;
  std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(LogLevelName(level).size()),
               LogLevelName(level).data(), text.c_str());
}

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

LogCapture::LogCapture() {
  previous_ = Log::SetSink([this](LogLevel level, const std::string& text) {
    lines_.push_back({level, text});
  });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

int LogCapture::Count(LogLevel level, std::string_view text) const {
  int count = 0;
  for (const Line& line : lines_) count += line.level == level && line.text == text;
  return count;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  for (const Line& line : lines_) {
    if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace engine
