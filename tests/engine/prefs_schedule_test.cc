/*
 * Drives a World over a temporary data folder and checks when values set through the static Prefs
 * calls reach the disk: by the end of the frame that set them, or at once on pause and quit. The
 * disk checks open a second PreferenceStore on the same folder, so they see only what has been
 * written, not what the world still holds in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs.h"
#include "engine/prefs/preference_store.h"
#include "engine/world.h"

namespace engine {
namespace {

// Sets a value from inside a frame, as game code does.
class Saver : public Behaviour {
 public:
  int frame_to_set = 1;
  void Update() override {
    if (Time::FrameCount() == frame_to_set) Prefs::SetInt("Coins", 250);
  }
};

class PrefsScheduleTest : public ::testing::Test {
 protected:
  PrefsScheduleTest() {
    dir_ = std::filesystem::temp_directory_path() /
           ("prefs-schedule-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // The folder name is the same on each run, so files left by a run that died would break the -1
    // check.
    std::filesystem::remove_all(dir_);
  }
  ~PrefsScheduleTest() override { std::filesystem::remove_all(dir_); }

  // What a fresh process would read from the folder right now (as after a crash).
  int OnDisk(const std::string& key) const { return PreferenceStore(dir_).GetInt(key, -1); }

  std::filesystem::path dir_;
};

TEST_F(PrefsScheduleTest, ValueSetInAFrameIsOnDiskWhenThatFrameEnds) {
  World world({.data_dir = dir_, .content_dir = {}});
  world.LoadRootScene("Root");
  world.CreateObject("Saver")->AddComponent<Saver>()->frame_to_set = 3;
  world.Frame(1.0f / 60);
  world.Frame(1.0f / 60);
  // Two frames have run and the saver waits for the third, so the key is absent and the fallback
  // -1 comes back.
  EXPECT_EQ(OnDisk("Coins"), -1);
  world.Frame(1.0f / 60);
  EXPECT_EQ(OnDisk("Coins"), 250);
}

TEST_F(PrefsScheduleTest, BackgroundAndQuitWriteAtOnce) {
  World world({.data_dir = dir_, .content_dir = {}});
  world.LoadRootScene("Root");
  Prefs::SetInt("Level", 4);
  world.NotifyApplicationPause(true);
  EXPECT_EQ(OnDisk("Level"), 4);
  Prefs::SetInt("Level", 5);
  world.NotifyApplicationQuit();
  EXPECT_EQ(OnDisk("Level"), 5);
}

TEST(PrefsFacadeTest, WithoutAStoreReadsGiveDefaultsAndWritesAreDropped) {
  World world({});
  Prefs::SetInt("Coins", 3);
  EXPECT_FALSE(Prefs::HasKey("Coins"));
  EXPECT_EQ(Prefs::GetInt("Coins", 7), 7);
  EXPECT_EQ(Prefs::GetString("Name", "x"), "x");
  // Saving with no store behind it still counts as success.
  EXPECT_TRUE(Prefs::Save());
}

}  // namespace
}  // namespace engine
