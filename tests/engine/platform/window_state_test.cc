// The window's remembered size and full-screen state, kept in the preference store between runs.
#include "engine/platform/window_state.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/prefs/preference_store.h"

namespace engine {
namespace {

// The process id in the folder name keeps test programs running at the same time apart, and wiping
// before and after means that no test sees a record left by another.
class WindowStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("window_state_test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
};

TEST_F(WindowStateTest, SurvivesAReopenOfTheStore) {
  // The last state is extremely narrow and tall yet must be accepted, whereas a width of 100 or a
  // height of 99999 is refused further down.
  const WindowState states[] = {{1024, 768, false}, {2560, 1080, true}, {320, 16384, false}};
  for (const WindowState& state : states) {
    {
      // This store is gone before the next one opens, so the loaded state can come only from the
      // file.
      PreferenceStore store(folder_);
      SaveWindowState(store, "Window", state);
      ASSERT_TRUE(store.Flush());
    }
    PreferenceStore reopened(folder_);
    EXPECT_EQ(LoadWindowState(reopened, "Window"), state);
  }
}

TEST_F(WindowStateTest, AnUnchangedStateLeavesTheStoreClean) {
  PreferenceStore store(folder_);
  SaveWindowState(store, "Window", {1280, 720, false});
  ASSERT_TRUE(store.Flush());
  // Saving an equal state must not mark the store as changed, so a caller may save repeatedly
  // without causing a disk write; flipping one field is enough to mark it.
  SaveWindowState(store, "Window", {1280, 720, false});
  EXPECT_FALSE(store.dirty());
  SaveWindowState(store, "Window", {1280, 720, true});
  EXPECT_TRUE(store.dirty());
}

TEST_F(WindowStateTest, UnusableRecordsAreNotUsed) {
  const char* texts[] = {
      "",
      "not json",
      "[1280, 720]",
      R"({"width": 1280})",
      R"({"width": 100, "height": 720, "fullscreen": false})",
      R"({"width": 1280, "height": 99999, "fullscreen": false})",
      R"({"width": "1280", "height": 720})",
      R"({"width": 1280.5, "height": 720})",
  };
  PreferenceStore store(folder_);
  EXPECT_EQ(LoadWindowState(store, "Window"), std::nullopt) << "absent";
  for (const char* text : texts) {
    // Each text replaces the previous one under the same key. The quoted \"1280\" and the 1280.5
    // show that sizes are neither converted from text nor rounded.
    store.SetString("Window", text);
    EXPECT_EQ(LoadWindowState(store, "Window"), std::nullopt) << text;
  }
  // The key now holds a value of another type, which must read as no record at all.
  store.SetInt("Window", 3);
  EXPECT_EQ(LoadWindowState(store, "Window"), std::nullopt) << "an integer";
  // A record without a usable full-screen flag is a window.
  store.SetString("Window", R"({"width": 800, "height": 600, "fullscreen": "yes"})");
  EXPECT_EQ(LoadWindowState(store, "Window"), (WindowState{800, 600, false}));
}

}  // namespace
}  // namespace engine
