/*
 * Turns the text of an autoplay script into a list of Command values, without running any of them.
 * ParseScript strips each line and passes it to ParseLine, which chooses a branch by the first
 * word and reads the others mostly through ReadArgs. A line that fails becomes a kInvalid command
 * carrying its message, and parsing goes on. Key and button names become SDL codes here, while
 * object paths and file names are taken as written.
 */
#include "tools/autoplay/script.h"

#include <SDL.h>

#include <cmath>
#include <map>
#include <sstream>

namespace autoplay {
namespace {

// The carriage return counts as a blank because getline leaves it on lines that end in CR LF. An
// all-blank string must return early: substr would throw if given npos as its start.
std::string Trim(const std::string& s) {
  const auto begin = s.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return "";
  const auto end = s.find_last_not_of(" \t\r");
  return s.substr(begin, end - begin + 1);
}

// Reads exactly the listed arguments; false when one is missing, malformed or extra.
template <typename... T>
bool ReadArgs(std::istringstream& words, T&... out) {
  // The fold stops at the first argument that cannot be read. With no arguments it is true, so
  // ReadArgs(words) just checks that nothing follows the verb.
  if (!((words >> out) && ...)) return false;
  std::string extra;
  // Catches trailing characters as well as extra words: "frames 12abc" reads 12, then finds "abc"
  // and is refused.
  return !(words >> extra);
}

// Must agree with kKeyNames, which the usage message prints. "back" is missing here because
// ParseLine handles it before the lookup.
const std::map<std::string, int>& Keys() {
  static const std::map<std::string, int> keys = {
      {"enter", SDL_SCANCODE_RETURN},  {"space", SDL_SCANCODE_SPACE},
      {"escape", SDL_SCANCODE_ESCAPE}, {"up", SDL_SCANCODE_UP},
      {"down", SDL_SCANCODE_DOWN},     {"left", SDL_SCANCODE_LEFT},
      {"right", SDL_SCANCODE_RIGHT},   {"p", SDL_SCANCODE_P}};
  return keys;
}

// Kept apart from Keys() because words such as "up" stand for a different code on a pad. Must
// agree with kPadNames.
const std::map<std::string, int>& PadButtons() {
  static const std::map<std::string, int> buttons = {{"a", SDL_CONTROLLER_BUTTON_A},
                                                     {"b", SDL_CONTROLLER_BUTTON_B},
                                                     {"x", SDL_CONTROLLER_BUTTON_X},
                                                     {"y", SDL_CONTROLLER_BUTTON_Y},
                                                     {"start", SDL_CONTROLLER_BUTTON_START},
                                                     {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},
                                                     {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
                                                     {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
                                                     {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT}};
  return buttons;
}

// On failure returns nullopt with the message in `error`; on success `error` is left alone. A
// branch may set the kind before checking its arguments, since a failed line's half-filled command
// is dropped.
std::optional<Command> ParseLine(const std::string& line, int number, std::string* error) {
  std::istringstream words(line);
  std::string verb;
  words >> verb;
  Command c;
  c.line = number;
  auto fail = [&](const std::string& message) {
    *error = message;
    return std::nullopt;
  };
  if (verb == "frames") {
    c.kind = Command::Kind::kFrames;
    // A number too large for int fails to extract, so it gets this message and not the one about
    // the maximum.
    if (!ReadArgs(words, c.count) || c.count < 0) return fail("usage: frames N (N >= 0)");
    if (c.count > kMaxFrames) {
      return fail("frames: at most " + std::to_string(kMaxFrames) + " (an hour of game)");
    }
  } else if (verb == "wait") {
    c.kind = Command::Kind::kWait;
    // The negated comparison also refuses NaN, which a plain `< 0` test would let through.
    if (!ReadArgs(words, c.seconds) || !(c.seconds >= 0) || !std::isfinite(c.seconds))
      return fail("usage: wait SECONDS (0 to " + std::to_string(static_cast<int>(kMaxWaitSeconds)) +
                  ")");
    // The limit itself is accepted: 3600 passes, 3600.5 does not.
    if (c.seconds > kMaxWaitSeconds) {
      return fail("wait: at most " + std::to_string(static_cast<int>(kMaxWaitSeconds)) +
                  " seconds");
    }
  } else if (verb == "tap") {
    c.kind = Command::Kind::kTap;
    if (!ReadArgs(words, c.x, c.y)) return fail("usage: tap X Y");
  } else if (verb == "press") {
    c.kind = Command::Kind::kPress;
    // The path is one word; a blank inside it would leave a second word and fail.
    if (!ReadArgs(words, c.text)) return fail("usage: press PATH");
  } else if (verb == "key") {
    std::string key;
    const std::string usage = std::string("usage: key ") + kKeyNames;
    if (!ReadArgs(words, key)) return fail(usage);
    // Has a kind of its own and no scancode, so it is tested before the table, where it would not
    // be found.
    if (key == "back") {
      c.kind = Command::Kind::kKeyBack;
    } else {
      const auto found = Keys().find(key);
      if (found == Keys().end()) return fail(usage);
      c.kind = Command::Kind::kKey;
      c.code = found->second;
    }
  } else if (verb == "pad") {
    std::string button;
    const std::string usage = std::string("usage: pad ") + kPadNames;
    if (!ReadArgs(words, button)) return fail(usage);
    const auto found = PadButtons().find(button);
    if (found == PadButtons().end()) return fail(usage);
    c.kind = Command::Kind::kPad;
    c.code = found->second;
  } else if (verb == "app") {
    std::string what;
    if (!ReadArgs(words, what)) return fail("usage: app pause|resume|quit");
    if (what == "pause") {
      c.kind = Command::Kind::kAppPause;
    } else if (what == "resume") {
      c.kind = Command::Kind::kAppResume;
    } else if (what == "quit") {
      c.kind = Command::Kind::kAppQuit;
    } else {
      return fail("usage: app pause|resume|quit");
    }
  } else if (verb == "net") {
    std::string state;
    if (!ReadArgs(words, state) || (state != "on" && state != "off"))
      return fail("usage: net on|off");
    c.kind = Command::Kind::kNet;
    // The check above admits just two words, so anything but "on" is "off" here.
    c.on = state == "on";
  } else if (verb == "dump") {
    if (!ReadArgs(words)) return fail("usage: dump");
    c.kind = Command::Kind::kDump;
  } else if (verb == "stats") {
    if (!ReadArgs(words)) return fail("usage: stats");
    c.kind = Command::Kind::kStats;
  } else if (verb == "draw") {
    if (!ReadArgs(words)) return fail("usage: draw");
    c.kind = Command::Kind::kDraw;
  } else if (verb == "screenshot") {
    c.kind = Command::Kind::kScreenshot;
    if (!ReadArgs(words, c.text)) return fail("usage: screenshot FILE");
  } else if (verb == "ads") {
    c.kind = Command::Kind::kAds;
    // The ad type is stored in `pref` and its state in `value`, fields shared with the pref
    // command.
    if (!ReadArgs(words, c.pref, c.value)) return fail("usage: ads interstitial|video STATE");
    // Each type has its own states: "ads interstitial finish" is refused, although "finish" is
    // valid for video.
    const bool interstitial = c.pref == "interstitial" && (c.value == "ready" || c.value == "none");
    const bool video =
        c.pref == "video" && (c.value == "ready" || c.value == "none" || c.value == "finish" ||
                              c.value == "skip" || c.value == "fail");
    if (!interstitial && !video)
      return fail("usage: ads interstitial ready|none | ads video ready|none|finish|skip|fail");
  } else if (verb == "pref") {
    c.kind = Command::Kind::kPref;
    const char* usage = "usage: pref int KEY N | pref text KEY TEXT | pref delete KEY";
    // Read without ReadArgs, which would reject the words that follow; what may follow depends on
    // the action in `pref`. The key lands in `text`.
    if (!(words >> c.pref >> c.text)) return fail(usage);
    // The int form puts its number in `count`. The text form accepts an empty rest, so "pref text
    // KEY" leaves `value` empty. The delete form allows nothing after the key, and an unknown
    // action ends in the same usage message.
    if (c.pref == "int") {
      if (!ReadArgs(words, c.count)) return fail(usage);
    } else if (c.pref == "text") {
      // The text is the rest of the line, blanks included.
      std::getline(words >> std::ws, c.value);
    } else if (c.pref != "delete" || !ReadArgs(words)) {
      return fail(usage);
    }
  } else {
    return fail("unknown command '" + verb + "'");
  }
  return c;
}

}  // namespace

std::vector<Command> ParseScript(std::istream& in) {
  std::vector<Command> script;
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Counted before blank lines are skipped, so Command::line matches the position in the input.
    ++number;
    // Without a '#', find gives npos and the whole line is kept. The cut comes before parsing and
    // has no escape, so a '#' inside a path or preference text ends it there too: "press A#B"
    // presses "A".
    const std::string line = Trim(raw.substr(0, raw.find('#')));
    if (line.empty()) continue;
    std::string error;
    if (auto command = ParseLine(line, number, &error)) {
      script.push_back(*command);
    } else {
      // Pushed in the same order as the good commands, so the error keeps its place between its
      // neighbours.
      Command invalid;
      invalid.kind = Command::Kind::kInvalid;
      invalid.line = number;
      invalid.text = error;
      script.push_back(invalid);
    }
  }
  return script;
}

}  // namespace autoplay
