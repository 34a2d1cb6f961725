#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace autoplay {

/// The longest `wait`, in seconds (an hour of game: 216000 frames); longer is an error.
inline constexpr double kMaxWaitSeconds = 3600;
/// The most frames one `frames` command runs: the same hour as the longest `wait`.
inline constexpr int kMaxFrames = static_cast<int>(kMaxWaitSeconds) * 60;
/// The largest script file the tool reads.
inline constexpr std::uintmax_t kMaxScriptBytes = 1 << 20;

/// One line of an autoplay script, parsed.
struct Command {
  enum class Kind {
    kFrames,      // frames N
    kWait,        // wait SECONDS (unscaled)
    kTap,         // tap X Y
    kPress,       // press PATH
    kKeyBack,     // key back
    kKey,         // key enter|space|escape|up|down|left|right|p
    kPad,         // pad a|b|x|y|start|up|down|left|right
    kAppPause,    // app pause
    kAppResume,   // app resume
    kAppQuit,     // app quit
    kNet,         // net on|off
    kDump,        // dump
    kStats,       // stats
    kScreenshot,  // screenshot FILE
    kDraw,        // draw
    kAds,         // ads interstitial ready|none | ads video ready|none|finish|skip|fail
    kPref,        // pref int KEY N | pref text KEY TEXT | pref delete KEY
    kInvalid,     // a line that is not a command; `text` says why
  };
  Kind kind = Kind::kDump;
  int line = 0;
  int count = 0;       // frames
  double seconds = 0;  // wait
  float x = 0, y = 0;  // tap
  bool on = false;     // net
  std::string text;    // press path, screenshot file, error message, pref key
  std::string pref;    // pref: "int", "text" or "delete"
  std::string value;   // pref text
  int code = 0;        // key: an SDL scancode; pad: an SDL game-controller button
};

/// The key names of `key NAME` and the pad buttons of `pad NAME`, for the usage lines.
inline constexpr const char* kKeyNames = "back|enter|space|escape|up|down|left|right|p";
inline constexpr const char* kPadNames = "a|b|x|y|start|up|down|left|right";

/// Reads a script: one command per line; blank lines and text after '#' are ignored. A bad
/// line becomes a kInvalid command, so that it is reported where it stands.
std::vector<Command> ParseScript(std::istream& in);

}  // namespace autoplay
