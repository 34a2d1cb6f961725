#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/audio_library.h"
#include "engine/audio/audio_system.h"
#include "engine/log.h"
#include "engine/world.h"
#include "tests/engine/audio/wav_file.h"

namespace engine {
namespace {

class AudioLibraryTest : public ::testing::TestWithParam<bool> {
 protected:
  AudioLibraryTest() {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    std::filesystem::create_directories(content_.path() / "sounds");
    testing::WriteToneWav(content_.path() / "sounds" / "coin.wav", 0.75, 22050);
    std::ofstream(content_.path() / "sounds" / "broken.wav") << "not a sound";
    World::Options options;
    options.content_dir = content_.path();
    world_ = std::make_unique<World>(options);
    if (WithMixer()) world_->AddSystem<AudioSystem>(*world_);
  }
  bool WithMixer() const { return GetParam(); }

  testing::TempFolder content_{"prospector-clips"};
  std::unique_ptr<World> world_;
};

TEST_P(AudioLibraryTest, FindsClipsByNameOnceAndWarnsOnceAboutBadOnes) {
  AudioLibrary library(content_.path() / "sounds");
  LogCapture log;
  std::shared_ptr<AudioClip> coin = library.Find("coin");
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->name(), "coin");
  EXPECT_NEAR(coin->length(), 0.75f, 1e-3);
  EXPECT_EQ(coin->chunk() != nullptr, WithMixer()) << "samples only for an open mixer";
  EXPECT_EQ(library.Find("coin"), coin) << "clips are shared";

  for (const char* bad : {"missing", "broken"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(library.Find(bad), nullptr);
    EXPECT_EQ(library.Find(bad), nullptr);
  }
  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(log.Contains(LogLevel::kWarning, "missing.wav"));
  EXPECT_TRUE(log.Contains(LogLevel::kWarning, "broken.wav"));
}

INSTANTIATE_TEST_SUITE_P(MixerOpenOrClosed, AudioLibraryTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Open" : "Closed"; });

TEST(AudioSystemTest, ItsLibraryReadsTheContentSounds) {
  World::Options options;
  options.content_dir = "/some/content";
  World world(options);
  AudioSystem* audio = world.AddSystem<AudioSystem>(world);
  EXPECT_EQ(audio->library().folder(), std::filesystem::path("/some/content/sounds"));
}

TEST(AudioClipTest, SilentClipHasALengthAndNoSamples) {
  auto clip = AudioClip::Silent("hush", 1.5f);
  EXPECT_EQ(clip->name(), "hush");
  EXPECT_EQ(clip->length(), 1.5f);
  EXPECT_EQ(clip->chunk(), nullptr);
  EXPECT_EQ(AudioClip::Silent("none", -1)->length(), 0);
}

}  // namespace
}  // namespace engine
