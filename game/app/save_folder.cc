/*
 * Derives the save folders from the environment and carries old saves over to the new place. Both
 * folders hang off the same base, so they are empty together when there is none. MoveOldSaves goes
 * entry by entry, counting what moved and what stayed, so one failed entry does not stop the
 * others.
 */
#include "game/app/save_folder.h"

#include <cstdlib>
#include <system_error>

namespace game {
namespace {

namespace fs = std::filesystem;

fs::path DataHome() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) {
    return xdg;
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return fs::path(home) / ".local" / "share";
  }
  return {};
}

}  // namespace

fs::path SaveFolder() {
  const fs::path base = DataHome();
  return base.empty() ? fs::path() : base / "prospector";
}

fs::path OldSaveFolder() {
  const fs::path base = DataHome();
  return base.empty() ? fs::path() : base / "Prospector" / "Prospector";
}

std::string MoveOldSaves(const fs::path& old_folder, const fs::path& new_folder) {
  std::error_code ec;
  if (old_folder.empty() || new_folder.empty() || !fs::is_directory(old_folder, ec)) return {};
  // An existing prefs.json marks the new folder as in use; the folder merely existing does not
  // prevent the move.
  if (fs::exists(new_folder / "prefs.json", ec)) return {};
  fs::create_directories(new_folder, ec);
  if (ec) return "saves: cannot create " + new_folder.string() + ": " + ec.message();
  int moved = 0, kept = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(old_folder, ec)) {
    const fs::path target = new_folder / entry.path().filename();
    std::error_code step;
    // Looks at the name itself without following links, so a dangling link also counts as taken
    // and is not replaced by the rename.
    if (fs::exists(fs::symlink_status(target, step))) {
      ++kept;
      continue;
    }
    fs::rename(entry.path(), target, step);
    if (step) {  // Another file system: copy, and remove the old one only once the copy is whole.
      step.clear();
      fs::copy(entry.path(), target, fs::copy_options::recursive, step);
      if (!step) fs::remove_all(entry.path(), step);
    }
    if (step) {
      ++kept;
    } else {
      ++moved;
    }
  }
  // Entries that were kept leave the folder non-empty, so it then stays.
  if (fs::is_empty(old_folder, ec)) {
    fs::remove(old_folder, ec);
    fs::remove(old_folder.parent_path(), ec);  // Only if empty too.
  }
  return "saves: moved " + std::to_string(moved) + " file(s) from " + old_folder.string() + " to " +
         new_folder.string() +
         (kept > 0 ? "; " + std::to_string(kept) + " left where they were" : "");
}

}  // namespace game
