/*
 * Drives the game manager through events, the back key and application notifications, and checks
 * its state, scene list, time scale, click sound and saved records. A scene request updates the
 * list and the state within the call, while the scene itself is built or destroyed on a later
 * frame; tests therefore check the manager first, then step frames and look for the scene's marker
 * object. Announced state changes gather in changes_ as pairs of previous and new state, and a
 * test clears that list before the step it wants to isolate.
 */
#include "game/shell/game_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/json_record.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/time.h"
#include "game/core/event_names.h"
#include "game/data/pref_keys.h"
#include "tests/game/shell/shell_fixture.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;
using Change = std::pair<int, int>;

// The states as ints, ready to be put into Change pairs.
constexpr int kPregame = static_cast<int>(GameState::PREGAME);
constexpr int kRunning = static_cast<int>(GameState::RUNNING);
constexpr int kPaused = static_cast<int>(GameState::PAUSED);

class GameManagerTest : public testing::ShellFixture {
 protected:
  /// "Main" requested and built, the state RUNNING.
  void StartLevel() {
    Load(SceneNames::MAIN);
    // The first frame builds the scene and the second lets the load report itself done, so no
    // routine of this load is left to disturb later counts of running routines.
    Frames(2);
    ASSERT_NE(Marker(SceneNames::MAIN), nullptr);
    ASSERT_EQ(manager()->CurrentState(), GameState::RUNNING);
  }
  /// Both records stand in the store as the document holds them.
  static void ExpectSaved(const Document& document) {
    // Compares the stored text with the document as it is now. Callers delete both keys
    // beforehand, so an older save cannot satisfy the check.
    EXPECT_EQ(engine::Prefs::GetString(PrefKeys::kUserSettings),
              engine::json_record::ToJson(document.user_settings()));
    EXPECT_EQ(engine::Prefs::GetString(PrefKeys::kOperationSettings),
              engine::json_record::ToJson(document.operation_data()));
  }
};

TEST_F(GameManagerTest, StartsInPregameAnnouncingIt) {
  EXPECT_EQ(manager()->CurrentState(), GameState::PREGAME);
  // The first announcement has no earlier state to name, so PREGAME stands on both sides.
  EXPECT_EQ(changes_, std::vector<Change>{Change(kPregame, kPregame)});
  EXPECT_TRUE(manager()->scenes_loaded().empty());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(GameManagerTest, LoadSceneRecordsAtOnceBuildsNextFrameAndRuns) {
  engine::Time::SetTimeScale(0);  // as a finished level leaves it
  Load(SceneNames::MAIN);
  EXPECT_EQ(manager()->scenes_loaded(), Strings{"Main"});
  EXPECT_EQ(manager()->CurrentState(), GameState::RUNNING);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_EQ(LastChange(), Change(kPregame, kRunning));
  EXPECT_FALSE(Clicking()) << "a scene request is not a click";
  Frames(1);
  EXPECT_NE(Marker(SceneNames::MAIN), nullptr);
}

TEST_F(GameManagerTest, LoadSceneForARecordedSceneOnlyAnnouncesRunningAgain) {
  StartLevel();
  // A handle can tell that its object was destroyed. Had the scene been reloaded, a new marker
  // would exist and the count would still be one, but this handle would be dead.
  const engine::Handle<engine::GameObject> marker = Marker(SceneNames::MAIN);
  changes_.clear();
  Load(SceneNames::MAIN);
  // The announcement is made even though the state stays the same, so a listener can receive a
  // pair with two equal halves.
  EXPECT_EQ(changes_, std::vector<Change>{Change(kRunning, kRunning)});
  EXPECT_EQ(manager()->scenes_loaded(), Strings{"Main"});
  Frames(2);
  EXPECT_TRUE(marker) << "neither unloaded nor reloaded";
  EXPECT_EQ(LoadedCount(SceneNames::MAIN), 1);
}

TEST_F(GameManagerTest, LoadSceneReplacesTheGameSceneWithinTheCall) {
  StartLevel();
  const engine::Handle<engine::GameObject> main_marker = Marker(SceneNames::MAIN);
  Load(SceneNames::SHOP);
  EXPECT_EQ(manager()->scenes_loaded(), Strings{"Shop"});
  EXPECT_EQ(manager()->running_routines(), 2) << "the unload of Main and the load of Shop";
  Load(SceneNames::SHOP);  // asked again while still loading: ignored
  Frames(1);
  EXPECT_TRUE(main_marker.WasDestroyed());
  EXPECT_NE(Marker(SceneNames::SHOP), nullptr);
  EXPECT_EQ(LoadedCount(SceneNames::SHOP), 1);
  EXPECT_EQ(LoadedCount(SceneNames::MAIN), 0);
  // The scenes have already changed places by now; the routines that wait for the two operations
  // need one more frame to notice and end.
  Frames(1);
  EXPECT_EQ(manager()->running_routines(), 0) << "both operations reported done";
}

TEST_F(GameManagerTest, AnAdditiveLoadKeepsTheOtherScene) {
  StartLevel();
  Load(SceneNames::SHOP, true);
  EXPECT_EQ(manager()->scenes_loaded(), (Strings{"Main", "Shop"}));
  Frames(1);
  EXPECT_NE(Marker(SceneNames::MAIN), nullptr);
  EXPECT_NE(Marker(SceneNames::SHOP), nullptr);
}

TEST_F(GameManagerTest, AnUnknownSceneIsReportedAndTheStateStillRuns) {
  engine::LogCapture log;
  Load("Nowhere");
  EXPECT_EQ(log.Count(engine::LogLevel::kError, "[GameManager] Unable to load level Nowhere"), 1);
  EXPECT_TRUE(manager()->scenes_loaded().empty());
  // RUNNING follows from the request, not from its success, so this state alone does not prove
  // that a game scene exists.
  EXPECT_EQ(manager()->CurrentState(), GameState::RUNNING);
  EXPECT_EQ(LastChange(), Change(kPregame, kRunning));
}

TEST_F(GameManagerTest, ARefusedUnloadIsReportedAndForgottenOnTheNextFrame) {
  StartLevel();
  // With this unload already under way, the world turns down the manager's own request for the
  // same scene.
  world_->UnloadSceneAsync(SceneNames::MAIN);  // behind the manager's back
  engine::LogCapture log;
  Raise(std::make_shared<GameEventArgs>(EventNames::SHOW_MENU));
  EXPECT_EQ(log.Count(engine::LogLevel::kError, "[GameManager] Unable to unload level Main"), 1);
  // A refused unload leaves the name in the list for now, whereas an accepted one removes it
  // within the call.
  EXPECT_EQ(manager()->scenes_loaded(), Strings{"Main"});
  Frames(1);
  EXPECT_TRUE(manager()->scenes_loaded().empty());
}

TEST_F(GameManagerTest, ResumeLeavesPausedOnlyAndAlwaysClicks) {
  struct Case {
    bool paused;
    std::vector<Change> changes;
    GameState after;
  };
  const Case cases[] = {
      {false, {}, GameState::RUNNING},
      {true, {Change(kPaused, kRunning)}, GameState::RUNNING},
  };
  StartLevel();
  // Both cases end in RUNNING, so each starts from there and TogglePause can only pause. The click
  // and the list are reset after that toggle, which keeps its own RUNNING to PAUSED change out of
  // the expected list.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paused);
    if (c.paused) manager()->TogglePause();
    sound()->StopClip();
    changes_.clear();
    Raise(std::make_shared<ButtonEventArgs>(EventNames::RESUME));
    EXPECT_EQ(changes_, c.changes);
    EXPECT_EQ(manager()->CurrentState(), c.after);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_TRUE(Clicking());
  }
}

TEST_F(GameManagerTest, TheBackKeyTogglesPauseOnceAGameSceneWasRequested) {
  // No game scene has been requested yet, so the key is ignored and the list still holds just the
  // announcement made at start.
  BackKey();
  EXPECT_EQ(manager()->CurrentState(), GameState::PREGAME);
  EXPECT_EQ(changes_.size(), 1u) << "only the start";

  StartLevel();
  BackKey();
  EXPECT_EQ(manager()->CurrentState(), GameState::PAUSED);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0);
  EXPECT_EQ(LastChange(), Change(kRunning, kPaused));
  Frames(3);  // no key: nothing changes
  EXPECT_EQ(manager()->CurrentState(), GameState::PAUSED);
  BackKey();
  EXPECT_EQ(manager()->CurrentState(), GameState::RUNNING);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_EQ(LastChange(), Change(kPaused, kRunning));

  // Back in the menu after a level, the key still toggles.
  Raise(std::make_shared<ButtonEventArgs>(EventNames::SHOW_MENU));
  // SHOW_MENU unloads the scene but leaves the state at RUNNING rather than PREGAME, which is why
  // the next key press pauses.
  Frames(1);
  BackKey();
  EXPECT_EQ(manager()->CurrentState(), GameState::PAUSED);
}

TEST_F(GameManagerTest, ShowMenuWhilePausedRestoresTimeAndUnloadsButKeepsTheState) {
  StartLevel();
  // A second scene shows that the menu unloads everything recorded, not just the latest scene.
  Load(SceneNames::SHOP, true);
  Frames(1);
  // One repeating and one long sound are left playing, so the test can tell that both are stopped.
  // The click has to start after that stop, or it would be cut along with them.
  sound()->PlayRepeatClip(engine::AudioClip::Silent("reel", 2));
  sound()->PlayClip(engine::AudioClip::Silent("catch", 5), false);
  manager()->TogglePause();
  ASSERT_FLOAT_EQ(engine::Time::TimeScale(), 0);
  changes_.clear();

  Raise(std::make_shared<ButtonEventArgs>(EventNames::SHOW_MENU));
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_EQ(manager()->CurrentState(), GameState::PAUSED);
  EXPECT_TRUE(changes_.empty());
  EXPECT_TRUE(manager()->scenes_loaded().empty());
  EXPECT_EQ(sound()->repeat_player_count(), 0);
  EXPECT_TRUE(Clicking()) << "the menu button's own click is heard";
  Frames(1);
  EXPECT_EQ(Marker(SceneNames::MAIN), nullptr);
  EXPECT_EQ(Marker(SceneNames::SHOP), nullptr);
  // The division is cut down to whole frames, so one is added to get past the end of the click.
  // The longer effect would still be sounding at this point if it had survived.
  Frames(static_cast<int>(kClickSeconds / kFrame) + 1);
  EXPECT_FALSE(Clicking()) << "the 5 s effect was cut";

  // The state was left at PAUSED in the menu, so the next level is announced as a change from
  // PAUSED, not from PREGAME.
  Load(SceneNames::MAIN);
  EXPECT_EQ(manager()->CurrentState(), GameState::RUNNING);
  EXPECT_EQ(LastChange(), Change(kPaused, kRunning));
}

TEST_F(GameManagerTest, ShowMenuFromTheWinPanelMakesNoClick) {
  StartLevel();
  // The same event name as the menu button sends, but in plain GameEventArgs: the kind of
  // arguments decides about the click, not the name.
  Raise(std::make_shared<GameEventArgs>(EventNames::SHOW_MENU));
  EXPECT_FALSE(Clicking());
  EXPECT_TRUE(manager()->scenes_loaded().empty());
}

// Only the sound setting decides; unknown names and the bare click "" click too.
TEST_F(GameManagerTest, ButtonEventsClickOnlyWithSoundOn) {
  struct Case {
    bool sound;
    bool music;
    bool click;
  };
  // The second and third rows differ in both settings, and the click follows sound each time:
  // music off does not silence it, and music on does not bring it back.
  const Case cases[] = {{true, true, true}, {true, false, true}, {false, true, false}};
  const char* names[] = {"", EventNames::MUSIC_SETTING_CHANGED, "BuyItem", EventNames::RESUME};
  for (const Case& c : cases) {
    document()->SetSoundEnable(c.sound);
    document()->SetMusicEnable(c.music);
    for (const char* name : names) {
      SCOPED_TRACE(std::string(name) + (c.sound ? " sound on" : " sound off") +
                   (c.music ? " music on" : " music off"));
      // Silences the click of the previous round, which could otherwise pass for a new one.
      sound()->StopClip();
      Raise(std::make_shared<ButtonEventArgs>(name));
      EXPECT_EQ(Clicking(), c.click);
    }
  }
  sound()->StopClip();
  Raise(std::make_shared<GameEventArgs>("", false));
  EXPECT_FALSE(Clicking()) << "not marked as a click";
}

TEST_F(GameManagerTest, QuitEndsTheApplication) {
  Raise(std::make_shared<ButtonEventArgs>(EventNames::QUIT));
  // Quitting is only a request noted by the world, so the test can go on and read it.
  EXPECT_TRUE(world_->quit_requested());
}

TEST_F(GameManagerTest, GoingToTheBackgroundAndBackSavesBothRecordsEachTime) {
  document()->Init();  // names the records, as start-up does
  // Covers leaving, returning and leaving again; with the keys deleted in each round, every
  // notification has to write both records itself.
  for (bool paused : {true, false, true}) {
    SCOPED_TRACE(paused);
    engine::Prefs::DeleteKey(PrefKeys::kUserSettings);
    engine::Prefs::DeleteKey(PrefKeys::kOperationSettings);
    world_->NotifyApplicationPause(paused);
    ExpectSaved(*document());
  }
}

// Leaving the game pauses a running level; it stays paused when the player comes back. In
// the menu, or behind a finished level's card, nothing changes.
TEST_F(GameManagerTest, GoingToTheBackgroundPausesARunningLevelOnly) {
  world_->NotifyApplicationPause(true);
  world_->NotifyApplicationPause(false);
  EXPECT_EQ(manager()->CurrentState(), GameState::PREGAME);

  StartLevel();
  world_->NotifyApplicationPause(true);
  EXPECT_EQ(manager()->CurrentState(), GameState::PAUSED);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0);
  // Coming back does not resume the level; the player does that, here with the back key.
  world_->NotifyApplicationPause(false);
  EXPECT_EQ(manager()->CurrentState(), GameState::PAUSED);
  BackKey();
  ASSERT_EQ(manager()->CurrentState(), GameState::RUNNING);

  engine::Time::SetTimeScale(0);  // as a finished level leaves it
  world_->NotifyApplicationPause(true);
  // The state is RUNNING but time already stands still, so leaving adds no pause on top of the
  // finished level.
  EXPECT_EQ(manager()->CurrentState(), GameState::RUNNING);
  world_->NotifyApplicationPause(false);

  Raise(std::make_shared<ButtonEventArgs>(EventNames::SHOW_MENU));
  Frames(1);
  // The state is RUNNING here as well, yet the notification changes nothing, unlike the back key,
  // which can still pause from the menu.
  world_->NotifyApplicationPause(true);
  EXPECT_EQ(manager()->CurrentState(), GameState::RUNNING) << "the menu does not pause";
}

TEST_F(GameManagerTest, QuitSavesAndTheManagerStillAnswersAfterwards) {
  // Both pointers are taken before quitting, because Document::Instance() returns null afterwards
  // while the records still have to be compared.
  Document* document_before = document();
  document_before->Init();
  document_before->NewGame();  // progress worth keeping
  engine::Prefs::DeleteKey(PrefKeys::kUserSettings);
  engine::Prefs::DeleteKey(PrefKeys::kOperationSettings);
  GameManager* manager_before = manager();
  world_->NotifyApplicationQuit();
  ExpectSaved(*document_before);

  // Capturing starts after the quit, so the counted warning can only come from the lookups below.
  // The two singletons differ on purpose: the manager is still handed out without complaint, the
  // document is not.
  engine::LogCapture log;
  EXPECT_EQ(GameManager::Instance(), manager_before);
  EXPECT_EQ(Document::Instance(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::kWarning,
                      "[Singleton] Instance 'Document' already destroyed. Returning null."),
            1);
  EXPECT_FALSE(log.Contains(engine::LogLevel::kWarning, "GameManager"));
}

TEST_F(GameManagerTest, DumpShowsTheStateAndTheGameScenes) {
  StartLevel();
  manager()->TogglePause();
  nlohmann::ordered_json out;
  manager()->DumpState(out);
  // The state is written as its name, not as the number behind the enum.
  EXPECT_EQ(out["current_state"], "PAUSED");
  EXPECT_EQ(out["scenes_loaded"], nlohmann::ordered_json::array({"Main"}));
}

}  // namespace
}  // namespace game
