/*
 * Turns the program's arguments into LaunchOptions, or into the first error met. ParseCommandLine
 * walks the list once, left to right, and each option's branch fetches and checks its own value,
 * so a repeated option ends with its last value. Options read before an error stay in the result
 * beside it, so callers must look at the error first.
 */
#include "game/app/command_line.h"

#include <charconv>
#include <system_error>

namespace game {
namespace {

constexpr int kMinSide = 320;
constexpr int kMaxSide = 16384;

// Accepts a side only if the whole text is a number in range. A minus sign does parse here, but
// the lower limit then rejects the value.
bool ParseSide(std::string_view text, int* out) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing characters: "720p" parses as 720 but stops before the "p".
  if (error != std::errc() || end != text.data() + text.size()) return false;
  if (value < kMinSide || value > kMaxSide) return false;
  *out = value;
  return true;
}

// Splits at the first x of either case. Width is written before height is checked, so "800x100"
// returns false with width already 800; use the outputs only on true.
bool ParseSize(const std::string& text, int* width, int* height) {
  const auto x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  // "1280x720" splits at index 4 into "1280" and "720". "640x" leaves an empty height and
  // "640x480x2" leaves "480x2"; ParseSide refuses both.
  return ParseSide(std::string_view(text).substr(0, x), width) &&
         ParseSide(std::string_view(text).substr(x + 1), height);
}

}  // namespace

bool ParseSeed(const std::string& text, std::uint64_t* out) {
  // Digits only: from_chars would take neither a sign nor spaces, but say so plainly.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits alone can still be too large: 18446744073709551616 is one past the maximum and comes
  // back as a range error.
  if (error != std::errc() || end != text.data() + text.size()) return false;
  *out = value;
  return true;
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  ParsedCommandLine result;
  LaunchOptions& o = result.options;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inline_value;
    // "--size=640x480" becomes the name "--size" and the value "640x480". Splitting at the first
    // "=" lets a value contain more of them. Short options are not split, so "-h=1" ends as an
    // unknown option.
    if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
      inline_value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    // Takes the inline value if there is one, even an empty one, else the next argument, whatever
    // it looks like. Advancing i keeps the loop from reading that argument again as an option.
    auto value = [&](std::string* out) {
      if (inline_value) {
        *out = *inline_value;
        return true;
      }
      if (i + 1 >= args.size()) return false;
      *out = args[++i];
      return true;
    };
    auto fail = [&](const std::string& why) {
      result.error = why;
      return result;
    };
    auto takes_no_value = [&] { return !inline_value.has_value(); };

    // The test for no value is part of the condition, so "--help=1" falls through to the dash
    // branch below and is refused there.
    if ((name == "--help" || name == "-h") && takes_no_value()) {
      o.help = true;
    } else if (name == "--version" && takes_no_value()) {
      o.version = true;
    } else if (name == "--fullscreen" && takes_no_value()) {
      o.fullscreen = true;
    } else if (name == "--windowed" && takes_no_value()) {
      o.fullscreen = false;
    } else if (name == "--size") {
      std::string text;
      if (!value(&text)) return fail("--size needs a value such as 1280x720");
      if (!ParseSize(text, &o.width, &o.height)) {
        return fail("--size '" + text + "' is not WIDTHxHEIGHT with each side from " +
                    std::to_string(kMinSide) + " to " + std::to_string(kMaxSide));
      }
    } else if (name == "--data-dir") {
      std::string text;
      if (!value(&text)) return fail("--data-dir needs a folder");
      if (text.empty()) return fail("--data-dir needs a folder, not an empty name");
      o.data_dir = std::filesystem::path(text);
    } else if (name == "--seed") {
      std::string text;
      if (!value(&text)) return fail("--seed needs a number");
      std::uint64_t seed = 0;
      if (!ParseSeed(text, &seed)) {
        return fail("--seed '" + text + "' is not a whole number from 0 to 18446744073709551615");
      }
      o.seed = seed;
    } else if (name.starts_with("-")) {
      return fail(inline_value ? name + " takes no value" : "unknown option '" + name + "'");
    } else {
      return fail("unexpected argument '" + name + "'");
    }
  }
  return result;
}

std::string UsageText() {
  return "usage: prospector [OPTION]...\n"
         "Swing the claw, grab the gold, reach the target before the time runs out.\n"
         "\n"
         "  --fullscreen       start full screen\n"
         "  --windowed         start in a window (the default)\n"
         "  --size WxH         the window's size in pixels, e.g. 1920x1080\n"
         "  --data-dir DIR     keep saves in DIR instead of the usual place\n"
         "  --seed N           a reproducible run: the same N plays the same fields\n"
         "  --version          print the version and exit\n"
         "  -h, --help         print this help and exit\n"
         "\n"
         "Saves live in $XDG_DATA_HOME/prospector (by default ~/.local/share/prospector).\n";
}

}  // namespace game
