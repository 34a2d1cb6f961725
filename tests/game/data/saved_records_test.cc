/*
 * Checks when the Document writes its two saved records, settings and progress, and how it reads
 * them back, including texts that are damaged or out of range. Many tests store a text under a
 * preference key, start a new run on the same folder and call Init(), which loads the records.
 * Before Init() a save leaves the stored texts alone; afterwards changes stay in memory until a
 * saving action writes them. Several checks compare the raw stored text, so the order and spelling
 * of the JSON members count too.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "engine/json_record.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "game/data/pref_keys.h"
#include "tests/game/data/document_fixture.h"
#include "tests/game/disk_commits.h"

namespace game {
namespace {

using testing::FakeVictim;
using testing::Item;

constexpr const char* kSettings = PrefKeys::kUserSettings;
constexpr const char* kProgress = PrefKeys::kOperationSettings;

// Does not call Init() in its constructor, so a test can decide what is stored before anything is
// loaded.
class SavedRecordsTest : public testing::DocumentFixture {
 protected:
  // Stores record texts as an earlier run left them, then starts a new run.
  void StoreAndRestart(const std::string& settings, const std::string& progress) {
    // An empty argument means that the record does not exist, which differs from one stored as an
    // empty text. Save() is not called here: the values have to outlast the closing of the old
    // world in Restart().
    if (!settings.empty()) engine::Prefs::SetString(kSettings, settings);
    if (!progress.empty()) engine::Prefs::SetString(kProgress, progress);
    Restart();
  }
  static std::string Text(const char* key) { return engine::Prefs::GetString(key); }
};

TEST_F(SavedRecordsTest, AFirstRunKeepsTheAuthoredValuesAndWritesNothing) {
  document_->Init();
  EXPECT_TRUE(document_->IsFirstTime());
  EXPECT_TRUE(document_->MusicEnable());
  EXPECT_TRUE(document_->SoundEnable());
  EXPECT_EQ(document_->Level(), 1);
  EXPECT_EQ(document_->TotalScore(), 0);
  EXPECT_TRUE(document_->BuyItems().empty());
  // Loading must not write default values; otherwise a mere start would look like a saved game.
  EXPECT_FALSE(engine::Prefs::HasKey(kSettings));
  EXPECT_FALSE(engine::Prefs::HasKey(kProgress));
}

TEST_F(SavedRecordsTest, EachTriggerWritesItsRecords) {
  struct Case {
    const char* action;
    std::function<void(Document&)> run;
    bool settings;
    bool progress;
  };
  // The cases run in this order on one Document and build on each other: "bomb used" needs the
  // bomb from "bomb bought", because using a kind that is not held does nothing.
  const Case cases[] = {
      {"music", [](Document& d) { d.SetMusicEnable(false); }, true, false},
      {"sound", [](Document& d) { d.SetSoundEnable(false); }, true, false},
      {"new game", [](Document& d) { d.NewGame(); }, true, true},
      // The level controller saves a win once the time bonus and the coins are in too.
      {"won level",
       [](Document& d) {
         d.SetTotalScore(d.TagetScore());
         d.FinishLevel();
       },
       false, false},
      {"lost level",
       [](Document& d) {
         d.SetTagetScore(800);
         d.SetTotalScore(100);
         d.FinishLevel();
       },
       false, false},
      {"pause", [](Document& d) { d.PauseLevel(); }, true, true},
      {"bomb bought", [](Document& d) { d.BuyPickupItem(Item(ItemPickupType::BOMB), 10, 1); },
       false, true},
      {"bomb used", [](Document& d) { d.UseItemPickup(Item(ItemPickupType::BOMB)); }, false, true},
      {"clock bought", [](Document& d) { d.BuyPickupItem(Item(ItemPickupType::CLOCK), 10, 1); },
       false, false},
      {"continue", [](Document& d) { d.Continue(); }, false, false},
      {"next level", [](Document& d) { d.GoNextLevel(); }, false, false},
      {"time bonus", [](Document& d) { d.TimeReward(1); }, false, false},
      {"catch",
       [](Document& d) {
         d.SetScoreAmount(FakeVictim("Gold", 100));
         d.UpdateScore();
       },
       false, false},
      {"shop opens", [](Document& d) { d.Clear(); }, false, false},
  };
  document_->Init();
  for (const Case& c : cases) {
    // With both keys gone, a key found after the action was written by that action.
    engine::Prefs::DeleteKey(kSettings);
    engine::Prefs::DeleteKey(kProgress);
    c.run(*document_);
    EXPECT_EQ(engine::Prefs::HasKey(kSettings), c.settings) << c.action;
    EXPECT_EQ(engine::Prefs::HasKey(kProgress), c.progress) << c.action;
    // Checked for writing actions alone, since the deletions above can leave the store with
    // unsaved changes when nothing else is written.
    if (c.settings || c.progress) {
      EXPECT_FALSE(world_->prefs()->dirty()) << c.action << ": flushed at once";
    }
  }
}

TEST_F(SavedRecordsTest, SavesBeforeInitCannotOverwriteTheStoredRecords) {
  const std::string settings = R"({"MusicEnable":false,"SoundEnable":false})";
  const std::string progress =
      R"({"Level":4,"TotalScore":2600,"TargetScore":0,"BombCount":0,"IsFirstTime":false})";
  StoreAndRestart(settings, progress);
  // This and the next two calls would store the authored values, level 1 and total 0, over the
  // saved level 4 if saving were possible before Init().
  document_->SaveData();
  document_->SetMusicEnable(true);  // a settings panel being created
  document_->PauseLevel();
  EXPECT_EQ(Text(kSettings), settings);
  EXPECT_EQ(Text(kProgress), progress);

  document_->Init();
  EXPECT_FALSE(document_->SoundEnable());
  EXPECT_FALSE(document_->MusicEnable()) << "Init loads the stored values over early changes";
  EXPECT_EQ(document_->Level(), 4);
  EXPECT_EQ(document_->TotalScore(), 2600);
  EXPECT_FALSE(document_->IsFirstTime());
}

TEST_F(SavedRecordsTest, AbsentMembersKeepTheirValuesAndStrangersChangeNothing) {
  // The settings text is valid JSON, but Level is no member of that record, so it is ignored and
  // the music stays on. The progress text lacks BombCount, which keeps its initial 0.
  StoreAndRestart(R"({"Level":9})", R"({"Level":3,"TotalScore":900,"IsFirstTime":false})");
  document_->Init();
  EXPECT_EQ(document_->Level(), 3);
  EXPECT_EQ(document_->TotalScore(), 900);
  EXPECT_EQ(document_->operation_data().BombCount, 0);
  EXPECT_TRUE(document_->MusicEnable()) << "a text with none of the record's members";
}

TEST_F(SavedRecordsTest, ANewGameRewritesTheProgressWhateverItHeld) {
  const std::string settings = R"({"MusicEnable":false,"SoundEnable":true})";
  StoreAndRestart(
      settings,
      R"({"Level":6,"TotalScore":5100,"TargetScore":7,"BombCount":2,"IsFirstTime":true})");
  document_->Init();
  document_->NewGame();
  // The settings are written again too; the text is the same because it already had the form the
  // Document writes.
  EXPECT_EQ(Text(kSettings), settings);
  // A new game resets Level, TotalScore and IsFirstTime. TargetScore 7 and the 2 bombs pass
  // through unchanged.
  EXPECT_EQ(Text(kProgress),
            R"({"Level":1,"TotalScore":0,"TargetScore":7,"BombCount":2,"IsFirstTime":false})");
}

TEST_F(SavedRecordsTest, AWinReachesTheDiskWithItsTimeBonusInOneSave) {
  document_->Init();
  document_->NewGame();
  // 870 is above the level 1 target of 800, so FinishLevel() counts a win and moves to level 2, in
  // memory only.
  document_->SetTotalScore(870);
  document_->timer().SetCounter(12.5f);
  document_->FinishLevel();
  OperationData stored;
  ASSERT_TRUE(engine::json_record::FromJsonOverwrite(Text(kProgress), stored));
  // Were the win stored here, a run ending before the bonus would come back on level 2 without its
  // points.
  EXPECT_EQ(stored.Level, 1) << "nothing is written before the bonus";
  document_->TimeReward(1);
  document_->SaveData();  // what the level controller does after adding the coins
  ASSERT_TRUE(engine::json_record::FromJsonOverwrite(Text(kProgress), stored));
  EXPECT_EQ(stored.Level, 2);
  // 870 plus the 12 whole seconds of 12.5.
  EXPECT_EQ(stored.TotalScore, 882);
}

TEST_F(SavedRecordsTest, BothRecordsOfOneSaveReachTheDiskInOneWrite) {
  // Texts in an older, shorter form: every save below rewrites both of them.
  const std::string settings = R"({"MusicEnable":false})";
  // Since these texts lack members that the Document writes, any rewrite changes them. The
  // inequality checks below can therefore tell that both records were saved.
  const std::string progress = R"({"Level":4,"IsFirstTime":false})";
  const std::pair<const char*, std::function<void(Document&)>> saves[] = {
      {"new game", [](Document& d) { d.NewGame(); }},
      {"pause", [](Document& d) { d.PauseLevel(); }},
      {"save data", [](Document& d) { d.SaveData(); }},
  };
  for (const auto& [name, save] : saves) {
    engine::Prefs::SetString(kSettings, settings);
    engine::Prefs::SetString(kProgress, progress);
    // Puts both old texts on the disk together, so the starting state already meets the rule
    // tested below.
    ASSERT_TRUE(engine::Prefs::Save());
    Restart();
    document_->Init();
    save(*document_);
    ASSERT_NE(Text(kSettings), settings) << name;
    ASSERT_NE(Text(kProgress), progress) << name;
    // Whatever a crash leaves on the disk holds both old texts or both new ones.
    for (const auto& commit : testing::DiskCommits(dir_)) {
      // Compares two yes-or-no answers: are the settings still old, and is the progress still old?
      // A commit with old settings but new progress gives true against false and fails.
      EXPECT_EQ(commit.value(kSettings, "") == settings, commit.value(kProgress, "") == progress)
          << name << ": " << commit.dump();
    }
  }
}

TEST_F(SavedRecordsTest, AnUnreadableRecordIsKeptUntilThePlayerChangesSomething) {
  struct Case {
    const char* key;
    std::string text;
    std::function<void(Document&)> change;
  };
  // Three ways to be unreadable: a text cut off in the middle, a member of the wrong type, and
  // valid JSON that is no object. Each case carries an action that gives its record something new
  // to store.
  const Case cases[] = {
      {kProgress, "{\"Level\": 3, \"TotalSc", [](Document& d) { d.NewGame(); }},
      {kProgress, R"({"Level":"3"})", [](Document& d) { d.NewGame(); }},
      {kSettings, "null", [](Document& d) { d.SetSoundEnable(false); }},
  };
  for (const Case& c : cases) {
    engine::Prefs::DeleteKey(kSettings);
    engine::Prefs::DeleteKey(kProgress);
    engine::Prefs::SetString(c.key, c.text);
    Restart();
    engine::LogCapture log;
    document_->Init();
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError, c.text)) << "the full text is logged";
    EXPECT_EQ(document_->Level(), 1) << "the game goes on with the authored values";
    EXPECT_TRUE(document_->SoundEnable());

    document_->SaveData();  // what an application pause or a level pause does
    // The music is already on, so this call changes nothing and must not count as a reason to
    // overwrite the damaged text.
    document_->SetMusicEnable(true);
    EXPECT_EQ(Text(c.key), c.text) << "nothing new to say yet: the stored text stays";

    c.change(*document_);
    EXPECT_NE(Text(c.key), c.text);
    EXPECT_EQ(Text(c.key).substr(0, 1), "{") << c.key << ": the record's own JSON";
  }
}

TEST_F(SavedRecordsTest, AnUnreadableRecordIsKeptAsideAndItsSoundMembersAreUsed) {
  struct Case {
    const char* key;
    std::string text;
    int level;
    int total;
    bool music;
  };
  // Members are judged one by one. In the first case Level 5 is used while the quoted TotalScore
  // falls back to 0; in the second the unknown Future is skipped and the fractional BombCount does
  // not spoil Level 7 or total 40. A text that is no JSON object yields nothing, so the authored
  // values stand.
  const Case cases[] = {
      {kProgress,
       R"({"Level":5,"TotalScore":"12","TargetScore":0,"BombCount":0,"IsFirstTime":false})", 5, 0,
       true},
      {kProgress, R"({"Level":7,"Future":{"x":[1]},"TotalScore":40,"BombCount":2.5})", 7, 40, true},
      {kProgress, "{\"Level\":3,\"TotalScore\":\"caf\xc3\xa9 \xff\"}", 3, 0, true},
      {kProgress, "not json at all", 1, 0, true},
      {kProgress, "[5, 900]", 1, 0, true},
      {kSettings, R"({"MusicEnable":false,"SoundEnable":1})", 1, 0, false},
  };
  for (const Case& c : cases) {
    // Removes the copies set aside by the previous case, so that numbering starts at 1 again. The
    // first Restart() opens the emptied folder, and the second brings up a run that finds the
    // text.
    std::filesystem::remove_all(dir_);
    Restart();
    engine::Prefs::SetString(c.key, c.text);
    Restart();
    document_->Init();
    const std::string aside = std::string(c.key) + PrefKeys::kUnreadableSuffix + "1";
    // Compared with what the store returns for the key rather than with c.text, so the check also
    // holds if the stray \xff byte does not come back unchanged.
    EXPECT_EQ(Text(aside.c_str()), engine::Prefs::GetString(c.key)) << c.text;
    EXPECT_EQ(document_->Level(), c.level) << c.text;
    EXPECT_EQ(document_->TotalScore(), c.total) << c.text;
    EXPECT_EQ(document_->MusicEnable(), c.music) << c.text;
    // A progress record exists, so a game does: Continue stays on offer.
    EXPECT_EQ(document_->IsFirstTime(), c.key != kProgress) << c.text;

    // The copy is on the disk before anything can overwrite the record, and a second start
    // with the same text keeps no second copy.
    const std::string kept = Text(aside.c_str());
    // These two calls replace both records with readable ones. From here on the copy is the one
    // place that still holds the old text, so it has to come through the next start.
    document_->NewGame();
    document_->SetSoundEnable(false);
    Restart();
    document_->Init();
    EXPECT_EQ(Text(aside.c_str()), kept) << c.text;
    EXPECT_FALSE(engine::Prefs::HasKey(std::string(c.key) + PrefKeys::kUnreadableSuffix + "2"))
        << c.text;
  }
}

TEST_F(SavedRecordsTest, OutOfRangeProgressIsClampedToWhatPlayCanReach) {
  struct Case {
    const char* text;
    int level;
    int total;
    int bombs;
  };
  // One value out of range is enough for the warning, and the others are kept: 99999 and 5 stay as
  // they are while the bomb count is cut. The total may be negative, since purchases have no lower
  // bound, so it is limited on both sides.
  const Case cases[] = {
      {R"({"Level":0,"IsFirstTime":false})", 1, 0, 0},
      {R"({"Level":-2147483648,"TotalScore":-2147483648})", 1, -Document::kMaxTotalScore, 0},
      {R"({"Level":2147483647,"TotalScore":2147483647,"BombCount":-3})", Document::kMaxLevel,
       Document::kMaxTotalScore, 0},
      {R"({"Level":99999,"TotalScore":5,"BombCount":2147483647})", 99999, 5,
       Document::kMaxBombCount},
  };
  for (const Case& c : cases) {
    engine::Prefs::SetString(kProgress, c.text);
    Restart();
    engine::LogCapture log;
    document_->Init();
    EXPECT_EQ(document_->Level(), c.level) << c.text;
    EXPECT_EQ(document_->TotalScore(), c.total) << c.text;
    EXPECT_EQ(document_->operation_data().BombCount, c.bombs) << c.text;
    EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "out of range")) << c.text;

    document_->Continue();
    // Targets grow with the level. One that wrapped round to a negative number at the highest
    // level would be reached at once, even with a total of 0.
    EXPECT_GT(document_->TagetScore(), 0) << c.text;
    if (c.total <= 0) {
      EXPECT_FALSE(document_->IsVictory()) << c.text << ": won before the first catch";
    }
    // Meeting the target exactly is a win, which lets FinishLevel() advance the level.
    document_->SetTotalScore(document_->TagetScore());
    document_->FinishLevel();
    // The limit applies to loading, not to play: a win at kMaxLevel still leads to kMaxLevel + 1,
    // and GoNextLevel() must find a positive target there too.
    EXPECT_EQ(document_->Level(), c.level + 1) << c.text;
    document_->GoNextLevel();
    EXPECT_GT(document_->TagetScore(), 0) << c.text;
  }
}

// Signed overflow is undefined in C++, so the sums must stop at the ends of int. INT_MAX plus a
// catch of 500 has to stay INT_MAX.
TEST_F(SavedRecordsTest, ScoreArithmeticSaturatesInsteadOfWrapping) {
  document_->Init();
  document_->SetTotalScore(INT_MAX);
  document_->SetScoreAmount(FakeVictim("Gold", 500));
  document_->UpdateScore();
  EXPECT_EQ(document_->TotalScore(), INT_MAX);
  // Far too large for an int; converting it directly would be undefined, so the seconds must be
  // limited before they become points.
  document_->timer().SetCounter(1e30f);
  document_->TimeReward(1);
  EXPECT_EQ(document_->TotalScore(), INT_MAX);
  // Ten above the lowest int, so a price of 1000 would pass the end by 990.
  document_->SetTotalScore(INT_MIN + 10);
  document_->BuyPickupItem(Item(ItemPickupType::CLOCK), 1000, 1);
  EXPECT_EQ(document_->TotalScore(), INT_MIN);
}

}  // namespace
}  // namespace game
