/*
 * Checks the conversion between plain structs and JSON text in both directions. A struct lists its
 * members in a templated Fields method, and the same list serves writing and overwriting, nested
 * structs included. Reading is tested as all or nothing: a text either applies fully or leaves the
 * struct as it was and logs one warning.
 */
#include "engine/json_record.h"

#include <gtest/gtest.h>

#include "engine/log.h"

namespace engine {
namespace {

// The gap in the values shows that an enum is written as its number: kHappy comes out as 2, not as
// its position 1.
enum class Mood { kCalm = 0, kHappy = 2 };

struct Inner {
  int Count = 0;
  template <typename V>
  void Fields(V& v) {
    v("Count", Count);
  }
};

struct Settings {
  bool MusicEnable = true;
  int Level = 1;
  float Volume = 0.5f;
  std::string Name = "miner";
  Mood Face = Mood::kCalm;
  std::vector<int> Scores;
  Inner Stats;
  template <typename V>
  void Fields(V& v) {
    // The order of these calls is the order of the members in the written text, so moving one
    // changes the expected string.
    v("MusicEnable", MusicEnable);
    v("Level", Level);
    v("Volume", Volume);
    v("Name", Name);
    v("Face", Face);
    v("Scores", Scores);
    v("Stats", Stats);
  }
};

TEST(JsonRecordTest, WritesMembersInDeclarationOrder) {
  Settings s;
  s.Scores = {3, 4};
  s.Face = Mood::kHappy;
  EXPECT_EQ(json_record::ToJson(s),
            R"({"MusicEnable":true,"Level":1,"Volume":0.5,"Name":"miner","Face":2,)"
            R"("Scores":[3,4],"Stats":{"Count":0}})");
}

TEST(JsonRecordTest, OverwriteSetsPresentMembersOnlyAndIgnoresUnknownOnes) {
  Settings s;
  s.Level = 7;
  EXPECT_TRUE(json_record::FromJsonOverwrite(
      R"({"MusicEnable":false,"Unknown":[1,2],"Stats":{"Count":9},"Name":"ada"})", s));
  EXPECT_FALSE(s.MusicEnable);
  EXPECT_EQ(s.Level, 7) << "absent members keep their values";
  EXPECT_EQ(s.Name, "ada");
  EXPECT_EQ(s.Stats.Count, 9);

  // Starts from defaults, so Level 7, the name and the count can only arrive through the text. The
  // structs have no equality operator, so their JSON is compared instead.
  Settings round_trip;
  ASSERT_TRUE(json_record::FromJsonOverwrite(json_record::ToJson(s), round_trip));
  EXPECT_EQ(json_record::ToJson(round_trip), json_record::ToJson(s));
}

TEST(JsonRecordTest, InvalidTextOrWrongTypesChangeNothingAndWarn) {
  const char* bad[] = {
      "",
      "{\"Level\":",
      "not json",
      "[1,2]",
      R"({"Level":"three"})",
      R"({"Level":2,"MusicEnable":1})",  // one bad member spoils the whole text
      R"({"Level":99999999999})",
      R"({"Scores":[1,"x"]})",
  };
  for (const char* text : bad) {
    // A new capture for each text keeps the count of one warning from including earlier texts.
    LogCapture log;
    Settings s;
    // 5 differs from both the default 1 and the 2 in the half-valid text, so a reset or a partly
    // applied text would show.
    s.Level = 5;
    EXPECT_FALSE(json_record::FromJsonOverwrite(text, s)) << text;
    EXPECT_EQ(s.Level, 5) << text;
    EXPECT_TRUE(s.MusicEnable) << text;
    EXPECT_EQ(log.lines().size(), 1u) << text;
    EXPECT_EQ(log.lines()[0].level, LogLevel::kWarning) << text;
  }
}

}  // namespace
}  // namespace engine
