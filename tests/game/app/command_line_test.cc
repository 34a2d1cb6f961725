/*
 * Feeds argument lists to ParseCommandLine and checks both parts of its result, the options and
 * the error text. Accepted lines must leave the error empty, and options that were not given must
 * stay unset or zero. Refused lines must produce a single-line message containing an expected
 * fragment. The lists hold only the real arguments, with no program name in front.
 */
#include "game/app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

TEST(CommandLineTest, UnderstoodLines) {
  // The _set flags tell a given option from an absent one: "--seed 0" expects seed_set true with
  // seed 0, while an empty line expects false with the same 0.
  struct Row {
    std::vector<std::string> args;
    bool fullscreen_set, fullscreen;
    int width, height;
    std::string data_dir;
    bool seed_set;
    std::uint64_t seed;
  };
  // When both window modes are given the later one wins. The last seed is 2^64 - 1, the largest a
  // uint64 holds.
  const std::vector<Row> rows = {
      {{}, false, false, 0, 0, "", false, 0},
      {{"--fullscreen"}, true, true, 0, 0, "", false, 0},
      {{"--fullscreen", "--windowed"}, true, false, 0, 0, "", false, 0},
      {{"--size", "1920x1080"}, false, false, 1920, 1080, "", false, 0},
      {{"--size=1024X768"}, false, false, 1024, 768, "", false, 0},
      {{"--data-dir", "/tmp/saves"}, false, false, 0, 0, "/tmp/saves", false, 0},
      {{"--data-dir=my saves"}, false, false, 0, 0, "my saves", false, 0},
      {{"--seed", "0"}, false, false, 0, 0, "", true, 0},
      {{"--seed=18446744073709551615"}, false, false, 0, 0, "", true, 18446744073709551615ull},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::PrintToString(row.args));
    const ParsedCommandLine parsed = ParseCommandLine(row.args);
    ASSERT_EQ(parsed.error, "");
    const LaunchOptions& o = parsed.options;
    EXPECT_EQ(o.fullscreen.has_value(), row.fullscreen_set);
    EXPECT_EQ(o.fullscreen.value_or(false), row.fullscreen);
    EXPECT_EQ(o.width, row.width);
    EXPECT_EQ(o.height, row.height);
    EXPECT_EQ(o.data_dir.value_or("").string(), row.data_dir);
    EXPECT_EQ(o.seed.has_value(), row.seed_set);
    EXPECT_EQ(o.seed.value_or(0), row.seed);
  }
  EXPECT_TRUE(ParseCommandLine({"--help"}).options.help);
  EXPECT_TRUE(ParseCommandLine({"-h"}).options.help);
  EXPECT_TRUE(ParseCommandLine({"--version"}).options.version);
}

// Each refusal names what was wrong, in one line.
TEST(CommandLineTest, RefusedLinesSayWhy) {
  struct Row {
    std::vector<std::string> args;
    std::string says;
  };
  // Well-formed text can still be refused for its value: 100x100 has the right shape, and the
  // 30-digit seed is all digits but does not fit 64 bits. "12ab" must not pass as 12.
  const std::vector<Row> rows = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-x"}, "unknown option '-x'"},
      {{"level5"}, "unexpected argument 'level5'"},
      {{"--size"}, "--size needs a value"},
      {{"--size", "1280"}, "not WIDTHxHEIGHT"},
      {{"--size", "100x100"}, "not WIDTHxHEIGHT"},
      {{"--size", "1280x720x3"}, "not WIDTHxHEIGHT"},
      {{"--size", "-1280x720"}, "not WIDTHxHEIGHT"},
      {{"--data-dir"}, "--data-dir needs a folder"},
      {{"--data-dir", ""}, "not an empty name"},
      {{"--seed", "-1"}, "not a whole number"},
      {{"--seed", "123456789012345678901234567890"}, "not a whole number"},
      {{"--seed", "12ab"}, "not a whole number"},
      {{"--seed="}, "not a whole number"},
      {{"--fullscreen=yes"}, "--fullscreen takes no value"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::PrintToString(row.args));
    const std::string error = ParseCommandLine(row.args).error;
    EXPECT_NE(error.find(row.says), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace game
