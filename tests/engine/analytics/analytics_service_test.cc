/*
 * Sends custom events through the analytics service and checks both places they end up: the list
 * in memory, which starts empty with each service, and a JSON-lines file in the data folder, which
 * carries on from one run to the next. A run is imitated by building a new World on the same
 * folder. The file is read back to check order, contents and size, and a world without a data
 * folder must work from memory alone.
 */
#include "engine/analytics/analytics_service.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/world.h"

namespace engine {
namespace {

// Parses one JSON value per line. A missing file gives an empty list, while a torn or blank line
// makes the parser throw and fails the test.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& path) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

class AnalyticsServiceTest : public ::testing::Test {
 protected:
  // The process id and test name keep tests running at the same time apart. Clearing the folder
  // first matters because the log is appended to, so leftovers would add to the line counts.
  AnalyticsServiceTest()
      : dir_(std::filesystem::temp_directory_path() /
             ("analytics-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~AnalyticsServiceTest() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(AnalyticsServiceTest, EventsAreKeptInOrderAndAppendedAcrossRuns) {
  for (int run = 0; run < 2; ++run) {
    World world({.seed = 0, .data_dir = dir_, .content_dir = {}});
    auto* service = world.AddSystem<AnalyticsService>(world.data_dir());
    ASSERT_EQ(AnalyticsService::Current(), service);
    std::vector<std::string> observed;
    service->SetObserver([&](const AnalyticsService::Event& e) { observed.push_back(e.name); });
    // The value differs by run, 3 then 4, so the lines of the two runs can be told apart in the
    // file.
    service->CustomEvent("Game_Over", {{"Level# ", 3 + run}});
    service->CustomEvent("Odd", nlohmann::ordered_json::array({1, 2}));
    EXPECT_EQ(observed, (std::vector<std::string>{"Game_Over", "Odd"}));
    ASSERT_EQ(service->events().size(), 2u) << "only this run's events in memory";
    EXPECT_EQ(service->events()[1].parameters, nlohmann::ordered_json::object())
        << "parameters that are not an object are dropped";
  }
  const auto lines = ReadLines(dir_ / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["event"], "Game_Over");
  EXPECT_EQ(lines[0]["parameters"]["Level# "], 3);
  EXPECT_EQ(lines[2]["parameters"]["Level# "], 4);
}

TEST_F(AnalyticsServiceTest, TheLogStaysBoundedAndKeepsTheNewestLines) {
  World world({.seed = 0, .data_dir = dir_, .content_dir = {}});
  auto* service = world.AddSystem<AnalyticsService>(world.data_dir());
  const std::string padding(1000, 'x');
  // The padding alone comes to 600,000 bytes.
  for (int i = 0; i < 600; ++i) service->CustomEvent("E", {{"i", i}, {"pad", padding}});
  // The file may exceed the limit by a little, up to two paddings' worth, so the bound is not
  // exact.
  EXPECT_LE(std::filesystem::file_size(service->file_path()),
            AnalyticsService::kMaxFileBytes + 2 * padding.size());
  const auto lines = ReadLines(service->file_path());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back()["parameters"]["i"], 599);
  // Numbers that rise by one up to 599 show that trimming removes lines from the front and leaves
  // no gap.
  for (size_t k = 1; k < lines.size(); ++k) {
    EXPECT_EQ(lines[k]["parameters"]["i"], lines[k - 1]["parameters"]["i"].get<int>() + 1);
  }
}

TEST(AnalyticsServiceNoFolderTest, WithoutADataFolderEventsStayInMemory) {
  World world({});
  auto* service = world.AddSystem<AnalyticsService>(world.data_dir());
  service->CustomEvent("Game_Complete", {{"Level# ", 2}});
  EXPECT_TRUE(service->file_path().empty());
  EXPECT_EQ(service->events().size(), 1u);
}

}  // namespace
}  // namespace engine
