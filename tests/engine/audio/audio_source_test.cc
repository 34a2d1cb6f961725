/*
 * Checks that audio sources start, pause, loop and stop their sounds at the right moment, and that
 * the mixer channels behind them follow. Two clocks are involved: a source decides by the engine's
 * frame time whether it is playing, while the device mixes in real time. Frames here run much
 * faster than real time, so tests that count channels use the 20 s clip, which the device cannot
 * finish meanwhile. Each source has one main sound, started by Play(), and any number of one-shots
 * on top of it.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/audio/mixer_channels.h"
#include "engine/time.h"
#include "engine/world.h"
#include "tests/engine/audio/wav_file.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60;

// A world with the audio system on SDL's dummy device, which mixes in real time without
// hardware. Clips: "blip" 0.5 s, "tick" 1 s, and "long" 20 s, which no test runs long enough
// in real time for the device to finish, so its channels sound until the player ends them.
class AudioSourceTest : public ::testing::Test {
 protected:
  // The audio system comes before the lookups, so the clips are loaded with the mixer open and
  // carry samples.
  AudioSourceTest() {
    world_.registry().Register("Root", [](Scene&) {});
    world_.LoadRootScene("Root");
    audio_ = world_.AddSystem<AudioSystem>(world_);
    blip_ = audio_->library().Find("blip");
    tick_ = audio_->library().Find("tick");
    long_ = audio_->library().Find("long");
  }

  // Static because it runs while world_ is being initialized. The driver hint and the sound files
  // have to be in place before the world is built.
  static World::Options Options(const std::filesystem::path& content) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    std::filesystem::create_directories(content / "sounds");
    testing::WriteToneWav(content / "sounds" / "blip.wav", 0.5);
    testing::WriteToneWav(content / "sounds" / "tick.wav", 1.0);
    testing::WriteToneWav(content / "sounds" / "long.wav", 20.0);
    World::Options options;
    options.content_dir = content;
    return options;
  }

  AudioSource* NewPlayer(const std::string& name = "Player") {
    return world_.CreateObject(name)->AddComponent<AudioSource>();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world_.Frame(kFrame);
  }
  // Channel counts hold only where a device mixes; the player's own answers hold everywhere.
  void ExpectChannels(int sounding, int paused) const {
    // Without a device the check passes without looking at anything; DummyDeviceIsOpened makes
    // sure that this does not go unnoticed.
    if (!audio_->audible()) return;
    EXPECT_EQ(MixerChannels::Get().SoundingChannels(), sounding);
    EXPECT_EQ(MixerChannels::Get().PausedChannels(), paused);
  }

  // Must stay above world_, whose initializer writes the sounds into this folder.
  testing::TempFolder content_{"prospector-audio"};
  World world_{Options(content_.path())};
  AudioSystem* audio_ = nullptr;
  std::shared_ptr<AudioClip> blip_, tick_, long_;
};

TEST_F(AudioSourceTest, DummyDeviceIsOpened) {
  EXPECT_TRUE(audio_->audible());
  ASSERT_NE(blip_, nullptr);
  EXPECT_NE(blip_->chunk(), nullptr);
}

TEST_F(AudioSourceTest, OneShotLastsItsLengthOfUnscaledTime) {
  // With a time scale of 0 the sound must still end after the same number of frames.
  for (float scale : {1.0f, 0.0f}) {
    SCOPED_TRACE(scale);
    Time::SetTimeScale(scale);
    AudioSource* player = NewPlayer();
    player->PlayOneShot(blip_);
    EXPECT_TRUE(player->isPlaying());
    Frames(29);  // 0.483 s
    EXPECT_TRUE(player->isPlaying());
    Frames(1);  // 0.5 s
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->paused());
  }
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopCutsThemAll) {
  AudioSource* player = NewPlayer();
  player->PlayOneShot(blip_);
  Frames(15);  // 0.25 s
  player->PlayOneShot(blip_);
  // 0.5 s in all: the first one-shot is over, the second has played 0.25 s.
  Frames(15);  // the first one ends, the second is half way
  EXPECT_TRUE(player->isPlaying());
  Frames(15);
  EXPECT_FALSE(player->isPlaying());
  // Over by the engine's clock, the last blip may still drain on the device; Stop cuts it.
  player->Stop();
  ExpectChannels(0, 0);

  player->PlayOneShot(long_);
  player->PlayOneShot(long_, 0.5f);
  ExpectChannels(2, 0);
  player->Stop();
  EXPECT_FALSE(player->isPlaying());
  ExpectChannels(0, 0);
}

TEST_F(AudioSourceTest, PauseKeepsThePositionAndIsNotPlaying) {
  AudioSource* player = NewPlayer();
  player->set_clip(tick_);
  player->Play();
  player->PlayOneShot(long_);
  Frames(15);
  player->Pause();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_TRUE(player->paused());
  // Pause() holds the main sound and the one-shot alike.
  ExpectChannels(0, 2);
  Frames(120);
  // The 2 s spent paused do not count: the position stays at 15 frames, 0.25 s.
  EXPECT_NEAR(player->time(), 0.25f, 1e-4);
  EXPECT_FALSE(player->isPlaying());

  player->UnPause();
  EXPECT_TRUE(player->isPlaying());
  ExpectChannels(2, 0);
  // Removes the 20 s one-shot as well, which would otherwise keep isPlaying() true past the end of
  // the tick.
  player->Stop();
  player->Play();  // the main sound alone: 1 s from here on
  Frames(15);
  player->Pause();
  Frames(30);
  player->UnPause();
  // 15 + 44 = 59 frames played; the 30 paused ones are left out. The next frame completes the 1 s
  // clip.
  Frames(44);  // 0.983 s played
  EXPECT_TRUE(player->isPlaying());
  Frames(1);
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(AudioSourceTest, UnPauseOfANeverStartedPlayerStaysSilent) {
  AudioSource* player = NewPlayer();
  player->set_clip(tick_);
  player->set_loop(true);
  // There is no paused sound to resume, and having a clip and the loop flag set is not enough to
  // start one.
  player->UnPause();
  EXPECT_FALSE(player->isPlaying());
  ExpectChannels(0, 0);
}

TEST_F(AudioSourceTest, LoopingClipStaysPlayingUntilStopped) {
  AudioSource* player = NewPlayer();
  player->set_clip(blip_);
  player->set_loop(true);
  player->Play();
  Frames(129);  // 2.15 s: four passes and 0.15 s of the fifth
  EXPECT_TRUE(player->isPlaying());
  // 2.15 s less four passes of 0.5 s.
  EXPECT_NEAR(player->time(), 0.15f, 1e-3);
  ExpectChannels(1, 0);
  player->Stop();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->time(), 0);
  ExpectChannels(0, 0);
}

TEST_F(AudioSourceTest, PlayRestartsTheMainSound) {
  AudioSource* player = NewPlayer();
  player->set_clip(long_);
  player->Play();
  Frames(30);
  player->Play();
  EXPECT_EQ(player->time(), 0) << "Play starts from the beginning";
  // One channel, not two: the restart cut the earlier sound instead of playing over it.
  ExpectChannels(1, 0);

  player->Pause();
  player->Play();
  EXPECT_TRUE(player->isPlaying()) << "Play also restarts a paused sound";
  ExpectChannels(1, 0);

  player->set_clip(tick_);
  EXPECT_FALSE(player->isPlaying()) << "a new clip stops the old one";
  ExpectChannels(0, 0);
  player->Play();
  // Exactly the length of the tick. Had the 20 s clip survived the change, the player would still
  // be playing.
  Frames(60);
  EXPECT_FALSE(player->isPlaying()) << "only the 1 s clip was playing";
}

TEST_F(AudioSourceTest, PlayersAreIndependent) {
  AudioSource* music = NewPlayer("Music");
  AudioSource* effects = NewPlayer("Effects");
  music->set_clip(tick_);
  music->set_loop(true);
  music->Play();
  effects->PlayOneShot(long_);
  effects->PlayOneShot(long_);
  ExpectChannels(3, 0);

  music->Pause();
  EXPECT_FALSE(music->isPlaying());
  EXPECT_TRUE(effects->isPlaying());
  ExpectChannels(2, 1);
  effects->Stop();
  EXPECT_FALSE(effects->isPlaying());
  EXPECT_TRUE(music->paused());
  // Stop() on one player leaves the other's paused channel untouched.
  ExpectChannels(0, 1);
  music->UnPause();
  EXPECT_TRUE(music->isPlaying());
  ExpectChannels(1, 0);
}

TEST_F(AudioSourceTest, DestroyedPlayersCutTheirSounds) {
  GameObject* object = world_.CreateObject("Doomed");
  AudioSource* music = object->AddComponent<AudioSource>();
  music->set_clip(long_);
  music->set_loop(true);
  music->Play();
  // A second source on the same object, so destroying the object has to cut the sounds of both.
  object->AddComponent<AudioSource>()->PlayOneShot(long_);
  AudioSource* survivor = NewPlayer("Survivor");
  survivor->PlayOneShot(long_);
  ExpectChannels(3, 0);

  world_.Destroy(object);
  // Destroy() takes effect during the next frame, so one has to run before the channels are
  // counted.
  Frames(1);
  ExpectChannels(1, 0);
  world_.Destroy(survivor);
  Frames(1);
  ExpectChannels(0, 0);
}

TEST_F(AudioSourceTest, EndedSoundsFreeTheirChannels) {
  AudioSource* player = NewPlayer();
  // More one-shots than the initial channels: the book grows.
  for (int i = 0; i < MixerChannels::kInitialChannels + 4; ++i) player->PlayOneShot(long_);
  // All the sounds are heard at once; none was refused or cut to make room.
  ExpectChannels(MixerChannels::kInitialChannels + 4, 0);
  // Engine time runs far ahead of the device here: the sounds are over for the player, and
  // their channels are cut once the drain grace has passed too.
  Frames(20 * 60);
  EXPECT_FALSE(player->isPlaying());
  // The cast drops a fraction of a frame, so one more is added to get past the end of the grace
  // time.
  Frames(static_cast<int>(MixerChannels::kDrainGrace * 60) + 1);
  ExpectChannels(0, 0);
}

TEST_F(AudioSourceTest, DumpShowsClipAndFlags) {
  AudioSource* player = NewPlayer();
  nlohmann::ordered_json empty;
  player->DumpState(empty);
  EXPECT_EQ(empty.dump(),
            R"({"clip":null,"playing":false,"paused":false,"loop":false,"volume":1.0})");

  player->set_clip(tick_);
  player->set_loop(true);
  player->set_volume(1.5f);
  player->Play();
  // Pausing makes "playing" false and "paused" true in the dump; the two are not set together.
  player->Pause();
  player->set_volume(0.5f);
  nlohmann::ordered_json dump;
  player->DumpState(dump);
  EXPECT_EQ(dump.dump(),
            R"({"clip":"tick","playing":false,"paused":true,"loop":true,"volume":0.5})");
}

TEST(AudioSourceSilentTest, WithoutAMixerPlayersKeepTheirTiming) {
  // No audio system is added, so no mixer opens and the players have nothing but the engine's
  // clock to go by.
  World world({});
  world.registry().Register("Root", [](Scene&) {});
  world.LoadRootScene("Root");
  ASSERT_FALSE(MixerChannels::MixerOpen());
  AudioSource* player = world.CreateObject("Player")->AddComponent<AudioSource>();
  player->PlayOneShot(AudioClip::Silent("quiet", 0.5f));
  player->set_clip(AudioClip::Silent("music", 0.25f));
  player->set_loop(true);
  player->Play();
  // 0.5 s: the one-shot reaches its end and the 0.25 s music completes two passes.
  for (int i = 0; i < 30; ++i) world.Frame(kFrame);
  EXPECT_TRUE(player->isPlaying()) << "the looping main sound goes on";
  player->Pause();
  EXPECT_FALSE(player->isPlaying()) << "the one-shot has ended, the music is paused";
  EXPECT_TRUE(player->paused());
}

}  // namespace
}  // namespace engine
