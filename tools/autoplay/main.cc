// prospector-autoplay: runs the game headless from a script. See docs/autoplay.md.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "game/app/app.h"
#include "tools/autoplay/autoplay.h"

namespace {

int Usage() {
  std::fprintf(
      stderr,
      "usage: prospector-autoplay [--seed N] [--data-dir DIR] [--script FILE] [--size WxH]\n"
      "Runs the game headless; the script comes from FILE or standard input.\n");
  return 2;
}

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

}  // namespace

int main(int argc, char** argv) {
  autoplay::Options options;
  std::string script_path;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    const std::string value = argv[++i];
    if (arg == "--seed") {
      char* end = nullptr;
      options.seed = std::strtoull(value.c_str(), &end, 10);
      if (value.empty() || *end != '\0') return Usage();
    } else if (arg == "--data-dir") {
      options.data_dir = value;
    } else if (arg == "--script") {
      script_path = value;
    } else if (arg == "--size") {
      if (!ParseSize(value, &options.output)) return Usage();
    } else {
      return Usage();
    }
  }
  // Without a data folder every run starts from a fresh one, so that the same seed and
  // script always give the same output.
  std::filesystem::path fresh;
  if (options.data_dir.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "prospector-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 2;
    fresh = options.data_dir = pattern;
  }
  options.content_dir = game::FindContentDir();

  std::vector<autoplay::Command> script;
  if (script_path.empty()) {
    script = autoplay::ParseScript(std::cin);
  } else {
    std::ifstream file(script_path);
    if (!file) {
      std::fprintf(stderr, "prospector-autoplay: cannot read script '%s'\n", script_path.c_str());
      return 2;
    }
    script = autoplay::ParseScript(file);
  }
  const int status = autoplay::RunScript(game::ProspectorApp(), script, options, std::cout);
  std::cout.flush();
  if (!fresh.empty()) std::filesystem::remove_all(fresh);
  return status;
}
