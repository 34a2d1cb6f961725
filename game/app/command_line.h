#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// What the player asked for on the game's command line.
struct LaunchOptions {
  bool help = false;
  bool version = false;
  /// Set by --fullscreen / --windowed; unset keeps the default (a window).
  std::optional<bool> fullscreen;
  /// --size WxH: the window's size in pixels.
  int width = 0;
  int height = 0;
  /// --data-dir DIR: where saves live instead of the platform's place.
  std::optional<std::filesystem::path> data_dir;
  /// --seed N: a reproducible run.
  std::optional<std::uint64_t> seed;
};

/// The result of reading the command line: the options, or a one-line error for the player.
struct ParsedCommandLine {
  LaunchOptions options;
  std::string error;  // empty when the line was understood
};

/// Reads the arguments after the program's name. Options: --help (-h), --version,
/// --fullscreen, --windowed, --size WxH (each 320 to 16384), --data-dir DIR (not empty),
/// --seed N (0 to 2^64 - 1, decimal). Values follow as the next argument or after "=".
/// An unknown option, a missing or bad value gives an error naming it.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

/// Reads a seed: a plain decimal number from 0 to 2^64 - 1, no sign, no blanks, no overflow.
/// False (and `out` untouched) for anything else.
bool ParseSeed(const std::string& text, std::uint64_t* out);

/// The text of --help.
std::string UsageText();

}  // namespace game
