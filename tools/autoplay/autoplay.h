#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <vector>

#include "engine/platform/app.h"
#include "engine/platform/headless_runner.h"
#include "tools/autoplay/script.h"

namespace autoplay {

struct Options {
  std::uint64_t seed = 0;
  std::filesystem::path data_dir;  ///< must exist or be creatable
  std::filesystem::path content_dir;
  /// The screenshot size in pixels; the logical screen is fitted into it as a window of that
  /// size fits it.
  engine::HeadlessOptions output;
};

/// Runs the game headless through the script, writing one JSON line per log line, dump,
/// screenshot and error to `out`. Returns the exit status: 0, or 1 when any command failed
/// (the script still runs to its end), or 2 when the game could not start.
int RunScript(const engine::AppDefinition& app, const std::vector<Command>& script,
              const Options& options, std::ostream& out);

}  // namespace autoplay
