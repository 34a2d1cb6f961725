// prospector-autoplay: runs the game headless from a script. See docs/autoplay.md.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>

#include "game/app/app.h"
#include "game/app/command_line.h"
#include "tools/autoplay/autoplay.h"

namespace {

// "WxH" with two whole numbers from 1 to 16384 (a larger picture is no screen anyone has).
bool ParseSize(const std::string& text, engine::HeadlessOptions* output) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  const auto number = [](const std::string& part, int* value) {
    if (part.empty() || part.size() > 5) return false;
    for (char c : part) {
      if (c < '0' || c > '9') return false;
    }
    *value = std::atoi(part.c_str());
    return *value >= 1 && *value <= 16384;
  };
  return number(text.substr(0, x), &output->output_width) &&
         number(text.substr(x + 1), &output->output_height);
}

// A bad argument: one line saying what is wrong, and the status of a usage error.
int BadArgument(const std::string& message) {
  std::fprintf(stderr, "prospector-autoplay: %s\n", message.c_str());
  return 2;
}

// An option that is not one, or one without its value: the usage, still on one line.
int Usage(const std::string& what) {
  return BadArgument(what +
                     "; usage: prospector-autoplay [--seed N] [--data-dir DIR] [--script FILE] "
                     "[--size WxH] (the script comes from FILE or standard input)");
}

// Reads the script file: a regular file of at most kMaxScriptBytes (not a folder, a device
// or a FIFO, which would run nothing or never end). Empty `error` on success.
std::string ReadScript(const std::string& path, std::string* error) {
  std::error_code code;
  const auto status = std::filesystem::status(path, code);
  if (code || !std::filesystem::exists(status)) {
    *error = "cannot read script '" + path + "': no such file";
    return "";
  }
  if (!std::filesystem::is_regular_file(status)) {
    *error = "cannot read script '" + path + "': not a regular file";
    return "";
  }
  const auto size = std::filesystem::file_size(path, code);
  if (code || size > autoplay::kMaxScriptBytes) {
    *error = "cannot read script '" + path + "': larger than " +
             std::to_string(autoplay::kMaxScriptBytes) + " bytes";
    return "";
  }
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  if (!file) {
    *error = "cannot read script '" + path + "'";
    return "";
  }
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  autoplay::Options options;
  std::string script_path;
  bool data_dir_given = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg != "--seed" && arg != "--data-dir" && arg != "--script" && arg != "--size") {
      return Usage("unknown option '" + arg + "'");
    }
    if (i + 1 >= argc) return Usage(arg + " needs a value");
    const std::string value = argv[++i];
    if (arg == "--seed") {
      if (!game::ParseSeed(value, &options.seed)) {
        return BadArgument("--seed '" + value + "' is not a whole number from 0 to 2^64 - 1");
      }
    } else if (arg == "--data-dir") {
      if (value.empty()) return BadArgument("--data-dir is empty");
      options.data_dir = value;
      data_dir_given = true;
    } else if (arg == "--script") {
      if (value.empty()) return BadArgument("--script is empty");
      script_path = value;
    } else if (arg == "--size") {
      if (!ParseSize(value, &options.output))
        return BadArgument("--size '" + value +
                           "' is not WIDTHxHEIGHT with each side from 1 to 16384");
    }
  }
  if (data_dir_given) {
    std::error_code code;
    const auto status = std::filesystem::status(options.data_dir, code);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
      return BadArgument("--data-dir '" + options.data_dir.string() + "' is not a folder");
    }
  }
  // Without a data folder every run starts from a fresh one, so that the same seed and
  // script always give the same output.
  std::filesystem::path fresh;
  if (!data_dir_given) {
    std::string pattern = (std::filesystem::temp_directory_path() / "prospector-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return BadArgument("cannot make a scratch data folder");
    fresh = options.data_dir = pattern;
  }
  options.content_dir = game::FindContentDir();

  std::vector<autoplay::Command> script;
  if (script_path.empty()) {
    script = autoplay::ParseScript(std::cin);
  } else {
    std::string error;
    std::istringstream text(ReadScript(script_path, &error));
    if (!error.empty()) {
      if (!fresh.empty()) std::filesystem::remove_all(fresh);
      return BadArgument(error);
    }
    script = autoplay::ParseScript(text);
  }
  const int status = autoplay::RunScript(game::ProspectorApp(), script, options, std::cout);
  std::cout.flush();
  if (!fresh.empty()) std::filesystem::remove_all(fresh);
  return status;
}
