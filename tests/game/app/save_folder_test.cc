/*
 * Checks where saves are kept and how saves from the old folder are carried over. The folder
 * lookups are tried with XDG_DATA_HOME changed, and MoveOldSaves runs on small text files under a
 * folder cleared before and after each test. The string it returns is empty when nothing was moved
 * and has text when something was.
 */
#include "game/app/save_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace game {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
// An ofstream does not create missing folders, so they are made first. The temporary stream closes
// at the end of its statement, so the text can be read back at once.
void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

class SaveFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::path(::testing::TempDir()) / ("saves_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_F(SaveFolderTest, FollowsXdgDataHomeElseHome) {
  const char* old_xdg = std::getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the pointer from getenv; afterwards old_xdg only tells
  // whether the variable was set.
  const std::string keep = old_xdg ? old_xdg : "";
  ::setenv("XDG_DATA_HOME", (root_ / "xdg").c_str(), 1);
  EXPECT_EQ(SaveFolder(), root_ / "xdg" / "prospector");
  EXPECT_EQ(OldSaveFolder(), root_ / "xdg" / "Prospector" / "Prospector");
  // A relative value is not a place by the standard's rule; HOME's default applies.
  ::setenv("XDG_DATA_HOME", "relative/path", 1);
  EXPECT_EQ(SaveFolder(), fs::path(std::getenv("HOME")) / ".local" / "share" / "prospector");
  if (old_xdg) {
    ::setenv("XDG_DATA_HOME", keep.c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
}

TEST_F(SaveFolderTest, OldSavesMoveOverAndNothingIsLost) {
  // The two top folders differ only in case, so this test needs a case-sensitive file system.
  const fs::path old_folder = root_ / "Prospector" / "Prospector";
  const fs::path new_folder = root_ / "prospector";
  Write(old_folder / "prefs.json", "the store");
  Write(old_folder / "prefs.json.bak", "the backup");
  Write(old_folder / "analytics.jsonl", "events");
  EXPECT_NE(MoveOldSaves(old_folder, new_folder), "");
  EXPECT_EQ(Read(new_folder / "prefs.json"), "the store");
  EXPECT_EQ(Read(new_folder / "prefs.json.bak"), "the backup");
  EXPECT_EQ(Read(new_folder / "analytics.jsonl"), "events");
  EXPECT_FALSE(fs::exists(root_ / "Prospector")) << "emptied old folders are removed";
  // Once moved, a second start does nothing.
  EXPECT_EQ(MoveOldSaves(old_folder, new_folder), "");
}

TEST_F(SaveFolderTest, AnExistingNewStoreIsNeverReplaced) {
  const fs::path old_folder = root_ / "old";
  const fs::path new_folder = root_ / "new";
  Write(old_folder / "prefs.json", "old store");
  Write(new_folder / "prefs.json", "new store");
  // A prefs.json in the new folder is enough to stop the move, and both stores stay as they were.
  EXPECT_EQ(MoveOldSaves(old_folder, new_folder), "");
  EXPECT_EQ(Read(new_folder / "prefs.json"), "new store");
  EXPECT_EQ(Read(old_folder / "prefs.json"), "old store");

  // A new folder without a store but with another file of the same name keeps both.
  const fs::path other = root_ / "other";
  Write(other / "analytics.jsonl", "newer events");
  // The old store is still in place because the earlier call moved nothing. A new folder that
  // exists but has no prefs.json does not block the move.
  EXPECT_NE(MoveOldSaves(old_folder, other), "");
  EXPECT_EQ(Read(other / "prefs.json"), "old store");
}

}  // namespace
}  // namespace game
