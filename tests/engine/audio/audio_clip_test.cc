/*
 * Checks how sound files become clips: lookup by name through the library, and the length of a
 * clip with or without an open mixer. The library tests run once in each condition, since samples
 * exist only when a mixer can play them while names and lengths must not change. For the mixerless
 * case WAV files are assembled byte by byte, and the length worked out from them is compared with
 * what SDL's own loader decodes.
 */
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

// The parameter tells whether the audio system, and with it the mixer, is opened.
class AudioLibraryTest : public ::testing::TestWithParam<bool> {
 protected:
  AudioLibraryTest() {
    // Has to be set before the audio system opens a device, as SDL reads the hint then.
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

  // Declared before world_, so the folder is removed after the world is gone.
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
  // Compares pointers: the second lookup must return the same clip, not an equal copy.
  EXPECT_EQ(library.Find("coin"), coin) << "clips are shared";

  for (const char* bad : {"missing", "broken"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(library.Find(bad), nullptr);
    // The repeated lookup must fail again without writing a second warning.
    EXPECT_EQ(library.Find(bad), nullptr);
  }
  // One line for each bad name. This also shows that loading "coin" logged nothing.
  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(log.Contains(LogLevel::kWarning, "missing.wav"));
  EXPECT_TRUE(log.Contains(LogLevel::kWarning, "broken.wav"));
}

INSTANTIATE_TEST_SUITE_P(MixerOpenOrClosed, AudioLibraryTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Open" : "Closed"; });

// Without the mixer a plain PCM file is timed from its headers alone: the length must be the
// one SDL gives after decoding it, for every shape of file; others are left to SDL.
TEST(AudioClipTest, WithoutTheMixerTheLengthIsWhatSdlDecodes) {
  testing::TempFolder dir{"prospector-wav-shapes"};
  struct Case {
    const char* what;
    int channels, bits, frequency, data_bytes;
    bool extra_chunk, cut_short;
  };
  // Some sizes do not divide evenly: 10001 bytes in 2-byte frames leave 1 byte over, and 4003
  // bytes in 4-byte frames leave 3.
  const Case cases[] = {{"16-bit mono", 1, 16, 44100, 44100, false, false},
                        {"8-bit stereo", 2, 8, 22050, 10001, false, false},
                        {"a partial last frame", 2, 16, 44100, 4003, false, false},
                        {"an odd chunk before the samples", 1, 16, 8000, 800, true, false},
                        {"24-bit", 1, 24, 48000, 4800, false, false},
                        {"samples cut short", 1, 16, 44100, 4000, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The four underscores hold the place of the RIFF size, which is filled in once the whole file
    // is assembled.
    std::string bytes = "RIFF____WAVE";
    // Appends the low n bytes of v, lowest first, as WAV headers are little-endian.
    const auto put = [&](std::uint32_t v, int n) {
      for (int i = 0; i < n; ++i) bytes.push_back(static_cast<char>(v >> (8 * i)));
    };
    bytes += "fmt ";
    put(16, 4);
    // Format tag 1 means plain PCM.
    put(1, 2);
    put(static_cast<std::uint32_t>(c.channels), 2);
    put(static_cast<std::uint32_t>(c.frequency), 4);
    put(static_cast<std::uint32_t>(c.frequency * c.channels * c.bits / 8), 4);
    put(static_cast<std::uint32_t>(c.channels * c.bits / 8), 2);
    put(static_cast<std::uint32_t>(c.bits), 2);
    if (c.extra_chunk) {
      bytes += "LIST";
      // The header says 3 bytes but 4 follow, as RIFF pads chunks to even lengths. A reader that
      // skips just 3 would miss the start of the data chunk.
      put(3, 4);
      bytes += std::string("abc\0", 4);  // padded to an even length
    }
    bytes += "data";
    put(static_cast<std::uint32_t>(c.data_bytes), 4);
    // The cut file announces 4000 bytes of samples but holds 2000.
    bytes += std::string(static_cast<size_t>(c.cut_short ? c.data_bytes / 2 : c.data_bytes), 'x');
    // The RIFF size leaves out its own first 8 bytes, the tag and the size field.
    const std::uint32_t riff = static_cast<std::uint32_t>(bytes.size() - 8);
    for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<char>(riff >> (8 * i));
    const std::filesystem::path file = dir.path() / "shape.wav";
    std::ofstream(file, std::ios::binary) << bytes;

    SDL_AudioSpec wav_format;
    Uint8* samples = nullptr;
    Uint32 decoded = 0;
    // The argument 1 lets SDL close the file itself.
    const bool sdl_reads = SDL_LoadWAV_RW(SDL_RWFromFile(file.string().c_str(), "rb"), 1,
                                          &wav_format, &samples, &decoded);
    SDL_FreeWAV(samples);
    LogCapture log;
    std::shared_ptr<AudioClip> clip = AudioClip::Load(file, "shape");
    // A file that SDL refuses must give no clip either, and one it accepts must load.
    ASSERT_EQ(clip != nullptr, sdl_reads);
    if (!clip) continue;
    // Taken from the format SDL decoded to, which can differ from the file's: 24-bit samples come
    // out as 32-bit ones.
    const int frame =
        wav_format.channels * static_cast<int>(SDL_AUDIO_BITSIZE(wav_format.format)) / 8;
    // Exact equality holds only if the clip's length is rounded to float once, at the end, as
    // here.
    EXPECT_EQ(clip->length(),
              static_cast<float>(static_cast<double>(decoded) / frame / wav_format.freq));
  }
}

TEST(AudioSystemTest, ItsLibraryReadsTheContentSounds) {
  World::Options options;
  // The folder need not exist; the test looks at the path alone.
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
  // A negative length becomes 0.
  EXPECT_EQ(AudioClip::Silent("none", -1)->length(), 0);
}

}  // namespace
}  // namespace engine
