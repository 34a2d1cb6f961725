#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/prefs/preference_store.h"

namespace game::testing {

/// The values of the last two commits of the store kept in `data_dir`, as a relaunch would
/// see them: the store file and its backup (which holds the commit before). A crash between
/// two writes of one save leaves the backup's state behind, so every state listed here must
/// be one the game can live with. A file that is missing gives no entry.
inline std::vector<nlohmann::ordered_json> DiskCommits(const std::filesystem::path& data_dir) {
  std::vector<nlohmann::ordered_json> commits;
  for (const char* name : {"prefs.json", "prefs.json.bak"}) {
    const std::filesystem::path file = data_dir / name;
    if (!std::filesystem::is_regular_file(file)) continue;
    // A store of its own on a copy: the live one must not be disturbed.
    const std::filesystem::path scratch = data_dir.string() + ".commit";
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    std::filesystem::copy_file(file, scratch / "prefs.json");
    commits.push_back(engine::PreferenceStore(scratch).Snapshot());
    std::filesystem::remove_all(scratch);
  }
  return commits;
}

}  // namespace game::testing
