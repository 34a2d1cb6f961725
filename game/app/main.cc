/*
 * Starts the game: reads the command line, settles where saves go, then passes the options to the
 * window runner, whose result becomes the exit code. Bad arguments end with 2, help and version
 * with 0, all before a window is asked for.
 */
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/platform/window_runner.h"
#include "game/app/app.h"
#include "game/app/command_line.h"
#include "game/app/save_folder.h"
#include "game/data/pref_keys.h"

#ifndef PROSPECTOR_VERSION
#define PROSPECTOR_VERSION "unknown"
#endif

int main(int argc, char** argv) {
  const game::ParsedCommandLine parsed =
      game::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  // Checked before help and version, so "--help --bogus" reports the unknown option.
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "prospector: %s (try --help)\n", parsed.error.c_str());
    return 2;
  }
  const game::LaunchOptions& launch = parsed.options;
  if (launch.help) {
    std::fputs(game::UsageText().c_str(), stdout);
    return 0;
  }
  if (launch.version) {
    std::printf("Prospector %s\n", PROSPECTOR_VERSION);
    return 0;
  }

  // A data folder that is a file could hold no save: said now, not by every failed save.
  if (launch.data_dir) {
    // With an error code the status call does not throw. A folder that does not exist yet passes
    // the test below.
    std::error_code code;
    const auto status = std::filesystem::status(*launch.data_dir, code);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
      std::fprintf(stderr, "prospector: --data-dir '%s' is not a folder (try --help)\n",
                   launch.data_dir->string().c_str());
      return 2;
    }
  }

  engine::World::Options options;
  if (launch.data_dir) {
    options.data_dir = *launch.data_dir;
  } else {
    options.data_dir = game::SaveFolder();
    // Done before the runner starts, so the game finds moved saves already in place. An explicit
    // --data-dir skips the move.
    const std::string moved = game::MoveOldSaves(game::OldSaveFolder(), options.data_dir);
    if (!moved.empty()) std::fprintf(stderr, "%s\n", moved.c_str());
  }
  options.content_dir = game::FindContentDir();
  // Tests whether a seed was given, not its value, so --seed 0 counts as a real seed.
  options.seed = launch.seed ? *launch.seed : SDL_GetPerformanceCounter();
  engine::WindowOptions window;
  window.width = launch.width;
  window.height = launch.height;
  window.fullscreen = launch.fullscreen;
  window.remember_key = game::PrefKeys::kWindow;
  return engine::RunWindow(game::ProspectorApp(), std::move(options), window);
}
