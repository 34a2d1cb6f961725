/*
 * Exercises the sound manager's three kinds of playback: one looping background tune, one player
 * on which one-shots mix, and a looping player per clip name for repeated sounds. Positions
 * advance with the frames a test runs, 1/60 s each, so clip lengths and frame counts together
 * decide what is still playing. The music tests also switch the document's music setting, which
 * decides whether PlayBackground starts the tune or only loads it. Pausing the repeated sounds
 * records their names in a list, which resuming uses and then empties.
 */
#include "game/shell/sound_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "tests/game/shell/shell_fixture.h"

namespace game {
namespace {

using engine::AudioClip;
using engine::AudioSource;

class SoundManagerTest : public testing::ShellFixture {
 protected:
  // Counts the audio sources really attached to the manager's object: the two permanent ones plus
  // one per repeated clip name. It would reveal a leftover component that repeat_player_count() no
  // longer knows about.
  int PlayersOnManager() {
    return static_cast<int>(sound()->gameObject().GetComponents<AudioSource>().size());
  }

  // The names matter as well as the lengths, since repeat players are looked up by clip name. No
  // test here plays one of these clips to its end.
  std::shared_ptr<AudioClip> menu_ = AudioClip::Silent("menu", 20);
  std::shared_ptr<AudioClip> reel_ = AudioClip::Silent("reel", 2);
  std::shared_ptr<AudioClip> tick_ = AudioClip::Silent("tick", 1);
};

TEST_F(SoundManagerTest, CreationAddsTheMusicAndOneShotPlayersToItsObject) {
  ASSERT_NE(sound()->background_player(), nullptr);
  ASSERT_NE(sound()->clip_player(), nullptr);
  EXPECT_NE(sound()->background_player(), sound()->clip_player());
  EXPECT_EQ(PlayersOnManager(), 2);
  EXPECT_EQ(sound()->repeat_player_count(), 0);
}

TEST_F(SoundManagerTest, PlayBackgroundWithMusicOffLoadsTheClipSilently) {
  document()->SetMusicEnable(false);
  sound()->PlayBackground(menu_);
  const AudioSource* music = sound()->background_player();
  EXPECT_EQ(music->clip(), menu_);
  EXPECT_TRUE(music->loop());
  EXPECT_FLOAT_EQ(music->volume(), 0.5f);
  EXPECT_FALSE(music->isPlaying());
  // A few more frames show that the loaded clip does not start late either.
  Frames(5);
  EXPECT_FALSE(music->isPlaying());

  // Switching music on afterwards starts the loaded clip from its beginning.
  document()->SetMusicEnable(true);
  sound()->ResumeBackground();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FLOAT_EQ(music->time(), 0);
}

TEST_F(SoundManagerTest, PlayBackgroundWithMusicOnRestartsEvenTheSameClip) {
  sound()->PlayBackground(menu_);
  const AudioSource* music = sound()->background_player();
  ASSERT_TRUE(music->isPlaying());
  EXPECT_FLOAT_EQ(music->volume(), 0.5f);
  Frames(30);
  // 30 frames are 0.5 s, so the tune is well past its start and a position of 0 below can only
  // mean a restart.
  ASSERT_GT(music->time(), 0.4f);
  sound()->PlayBackground(menu_);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FLOAT_EQ(music->time(), 0);
}

TEST_F(SoundManagerTest, PauseAndResumeBackgroundKeepThePosition) {
  sound()->PlayBackground(menu_);
  AudioSource* music = sound()->background_player();
  Frames(30);
  sound()->PauseBackground();
  // Read after the pause, so the 30 frames that follow must leave it unchanged.
  const float at = music->time();
  EXPECT_FALSE(music->isPlaying());
  Frames(30);
  sound()->ResumeBackground();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FLOAT_EQ(music->time(), at);

  // Stopping, unlike pausing, also lets go of the clip, which leaves a later resume without
  // anything to play.
  sound()->StopBackground();
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(music->clip(), nullptr);
  sound()->ResumeBackground();  // nothing loaded: nothing to start
  EXPECT_FALSE(music->isPlaying());
}

// Music switched off pauses the tune; showing the menu again (which plays its tune) with music
// still off must not lose the place, so switching music on resumes it where it stopped.
TEST_F(SoundManagerTest, PlayBackgroundKeepsAPausedTuneWhileMusicIsOff) {
  sound()->PlayBackground(menu_);
  AudioSource* music = sound()->background_player();
  Frames(30);
  document()->SetMusicEnable(false);
  sound()->PauseBackground();
  const float at = music->time();
  ASSERT_GT(at, 0.4f);
  // With music on this same call would restart the tune at 0; here it must leave the position at
  // about 0.5 s.
  sound()->PlayBackground(menu_);
  EXPECT_FALSE(music->isPlaying());
  Frames(10);
  document()->SetMusicEnable(true);
  sound()->ResumeBackground();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FLOAT_EQ(music->time(), at);
}

TEST_F(SoundManagerTest, RepeatClipEveryFrameIsOnePlayerAndOneContinuousSound) {
  constexpr int kFrames = 30;
  for (int i = 0; i < kFrames; ++i) {
    // The call is repeated each frame while the sound is wanted. After 30 frames the position must
    // be 30 / 60 = 0.5 s; a restart on each call would leave it near a single frame.
    sound()->PlayRepeatClip(reel_);
    Frames(1);
  }
  EXPECT_EQ(sound()->repeat_player_count(), 1);
  EXPECT_EQ(PlayersOnManager(), 3);
  const AudioSource* player = sound()->repeat_player("reel");
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_TRUE(player->loop());
  EXPECT_FLOAT_EQ(player->volume(), 1);
  EXPECT_NEAR(player->time(), kFrames * kFrame, 1e-3) << "never restarted";

  // Another clip of the same name shares the player and is not heard.
  sound()->StopRepeatClip(reel_);
  // The name "reel" finds the stopped player, which plays its own 2 s clip again and ignores the 9
  // s one passed in.
  sound()->PlayRepeatClip(AudioClip::Silent("reel", 9));
  EXPECT_EQ(sound()->repeat_player_count(), 1);
  EXPECT_EQ(player->clip(), reel_);
  EXPECT_TRUE(player->isPlaying());
}

// The stopped sound stays silent through a pause and resume of the game, whether it was
// stopped before the pause or while the game was paused.
TEST_F(SoundManagerTest, AStoppedRepeatClipStaysSilentThroughPauseAndResume) {
  for (bool stop_while_paused : {false, true}) {
    SCOPED_TRACE(stop_while_paused);
    sound()->PlayRepeatClip(reel_);
    sound()->PlayRepeatClip(tick_);
    if (!stop_while_paused) sound()->StopRepeatClip(reel_);
    sound()->PauseAllRepeatClip();
    // The pause has already listed "reel", so this stop must also take it off the list, or the
    // resume below would start it again.
    if (stop_while_paused) sound()->StopRepeatClip(reel_);
    EXPECT_EQ(sound()->repeat_pause_list(), std::vector<std::string>{"tick"});
    EXPECT_FALSE(sound()->repeat_player("reel")->isPlaying());
    EXPECT_FALSE(sound()->repeat_player("tick")->isPlaying());

    sound()->ResumeAllRepeatClip();
    EXPECT_FALSE(sound()->repeat_player("reel")->isPlaying());
    EXPECT_TRUE(sound()->repeat_player("tick")->isPlaying());
    EXPECT_TRUE(sound()->repeat_pause_list().empty());
    EXPECT_EQ(sound()->repeat_player_count(), 2) << "stopping keeps the player";
    // Clears both players, so the second round does not inherit their state from the first.
    sound()->StopAllRepeatClip();
  }
}

TEST_F(SoundManagerTest, PauseAllTwiceAddsNothingAndPlayRepeatClipTakesOneBack) {
  sound()->PlayRepeatClip(reel_);
  sound()->PlayRepeatClip(tick_);
  Frames(10);
  sound()->PauseAllRepeatClip();
  // Nothing is playing by the second call, yet the list must neither be emptied nor gain
  // duplicates, or the resume would go wrong.
  sound()->PauseAllRepeatClip();
  EXPECT_EQ(sound()->repeat_pause_list(), (std::vector<std::string>{"reel", "tick"}));

  // Asking for the tick again restarts it from the top and takes it off the list.
  sound()->PlayRepeatClip(tick_);
  EXPECT_EQ(sound()->repeat_pause_list(), std::vector<std::string>{"reel"});
  EXPECT_TRUE(sound()->repeat_player("tick")->isPlaying());
  EXPECT_FLOAT_EQ(sound()->repeat_player("tick")->time(), 0);

  sound()->ResumeAllRepeatClip();
  EXPECT_TRUE(sound()->repeat_player("reel")->isPlaying());
  // The reel played for 10 frames before the pause, so it goes on from 10 / 60, about 0.167 s,
  // unlike the tick, which was asked for anew.
  EXPECT_NEAR(sound()->repeat_player("reel")->time(), 10 * kFrame, 1e-3) << "resumed in place";
  EXPECT_TRUE(sound()->repeat_pause_list().empty());
}

TEST_F(SoundManagerTest, StopAllRepeatClipDestroysThePlayersAndEmptiesTheList) {
  sound()->StopAllRepeatClip();  // nothing stored: nothing happens
  EXPECT_EQ(sound()->repeat_player_count(), 0);
  EXPECT_TRUE(sound()->repeat_pause_list().empty());
  EXPECT_EQ(PlayersOnManager(), 2);

  sound()->PlayRepeatClip(reel_);
  sound()->PlayRepeatClip(tick_);
  sound()->PauseAllRepeatClip();
  // A handle can still be asked about the player after its destruction, when a raw pointer would
  // dangle.
  engine::Handle<AudioSource> reel = sound()->repeat_player("reel");
  sound()->StopAllRepeatClip();
  EXPECT_EQ(sound()->repeat_player_count(), 0);
  EXPECT_TRUE(sound()->repeat_pause_list().empty());
  EXPECT_FALSE(reel->isPlaying());
  // The manager forgets its players at once, but the components are checked only after a frame,
  // which gives their destruction time to be carried out.
  Frames(1);
  EXPECT_TRUE(reel.WasDestroyed());
  EXPECT_EQ(PlayersOnManager(), 2);

  sound()->PlayRepeatClip(reel_);  // made afresh
  EXPECT_EQ(PlayersOnManager(), 3);
  EXPECT_TRUE(sound()->repeat_player("reel")->isPlaying());
}

// An effect of 1 s, then after 0.5 s a click of 0.25 s: an override cuts the effect, a
// plain one-shot mixes over it.
TEST_F(SoundManagerTest, PlayClipOverrideCutsTheEffectsInProgress) {
  const auto effect = AudioClip::Silent("catch", 1);
  for (bool isOverride : {false, true}) {
    SCOPED_TRACE(isOverride);
    // The first round ends 0.8 s into the 1 s effect, so its remaining 0.2 s must be cut before
    // the next round starts.
    sound()->StopClip();
    sound()->PlayClip(effect, false);
    Frames(30);
    sound()->PlayClip(click_, isOverride);
    EXPECT_TRUE(Clicking());
    // 18 frames are 0.3 s, longer than the 0.25 s click, and 48 frames in all are shorter than the
    // effect. The player is therefore still busy only if the effect survived the click.
    Frames(18);  // 0.8 s into the effect, the click has ended
    EXPECT_EQ(sound()->clip_player()->isPlaying(), !isOverride);
  }
}

TEST_F(SoundManagerTest, PauseAndResumeClipHoldTheOneShots) {
  sound()->PlayClip(click_, false);
  sound()->PauseClip();
  EXPECT_FALSE(Clicking());
  Frames(30);  // longer than the click: paused sounds do not run out
  sound()->ResumeClip();
  EXPECT_TRUE(Clicking());
  sound()->StopClip();
  EXPECT_FALSE(Clicking());
}

TEST_F(SoundManagerTest, NullClipsAreSkipped) {
  // Players are kept by clip name and a null clip has none, so no player may be created for it.
  sound()->PlayRepeatClip(nullptr);
  sound()->StopRepeatClip(nullptr);
  sound()->PlayClip(nullptr, false);
  EXPECT_EQ(sound()->repeat_player_count(), 0);
  EXPECT_FALSE(Clicking());
}

TEST_F(SoundManagerTest, DumpShowsThePlayers) {
  sound()->PlayBackground(menu_);
  sound()->PlayRepeatClip(tick_);
  // Pausing the repeated sounds must leave the music alone, so the dump shows the tune playing
  // while the tick is silent and listed for resuming.
  sound()->PauseAllRepeatClip();
  nlohmann::ordered_json out;
  sound()->DumpState(out);
  EXPECT_EQ(out["background_clip"], "menu");
  EXPECT_EQ(out["background_playing"], true);
  EXPECT_EQ(out["repeat_players"]["tick"], false);
  EXPECT_EQ(out["repeat_pause_list"], nlohmann::ordered_json::array({"tick"}));
}

}  // namespace
}  // namespace game
