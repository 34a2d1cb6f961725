/*
 * Checks the loading of the goods and item definitions from two sides: the shipped JSON must meet
 * what the game's rules rely on, and a damaged copy must be refused with an exact message. The
 * damage tests work in a temporary folder. They write copies of the shipped files there, spoil or
 * leave out one, call LoadDefinitions() on the folder and compare the error text. The shipped
 * files are read and never written, so one case cannot disturb the next.
 */
#include "game/data/definitions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/game/data/document_fixture.h"

namespace game {
namespace {

using nlohmann::json;
using testing::Shipped;

// Parses the file anew on every call, so a case can mutate its copy freely. A file that cannot be
// opened or parsed makes json::parse throw, which fails the test before any loader message is
// compared.
json ReadShipped(const char* file) {
  std::ifstream in(DefaultDataDir() / file);
  return json::parse(in);
}

TEST(DefinitionsTest, TheShippedDataMeetsWhatTheRulesExpect) {
  const Definitions& data = Shipped();
  // Together with the lookups below this means one definition per kind: the size rules out extras,
  // and the loop rules out gaps.
  ASSERT_EQ(data.goods.size(), static_cast<size_t>(kGoodsTypeCount));
  for (int i = 0; i < kGoodsTypeCount; ++i) {
    const auto goods = data.FindGoods(static_cast<GoodsType>(i));
    ASSERT_NE(goods, nullptr) << i;
    EXPECT_FALSE(goods->Icon.empty());
  }
  for (GoodsType rock : {GoodsType::ROCK_SMALL, GoodsType::ROCK_MEDIUM, GoodsType::ROCK_HUGE}) {
    EXPECT_EQ(data.FindGoods(rock)->Tag, "Rock");
  }
  EXPECT_EQ(data.FindGoods(GoodsType::GIFT_BAG)->Tag, "GiftBag");
  // Four gem kinds share three tags. These are the tags that the scoring tests raise by 100 while
  // DIAMOND is held, so a gem with another tag would miss that bonus.
  for (GoodsType gem : {GoodsType::DIAMOND_VIOLET, GoodsType::DIAMOND_PINK,
                        GoodsType::DIAMOND_GREEN, GoodsType::DIAMOND_YELLOW}) {
    const std::string& tag = data.FindGoods(gem)->Tag;
    EXPECT_TRUE(tag == "DiamondGold" || tag == "DiamondYellow" || tag == "DiamondViolet") << tag;
  }
  EXPECT_FALSE(data.spawn_lists.common.empty());
  EXPECT_FALSE(data.spawn_lists.precious.empty());

  ASSERT_EQ(data.items.size(), static_cast<size_t>(kItemPickupTypeCount));
  for (const auto& item : data.items) {
    // Equal bounds are allowed: an offer with 10 and 10 simply costs 10.
    EXPECT_LE(item->MinPrice, item->MaxPrice) << item->Name;
    EXPECT_FALSE(item->Usage.empty());
  }
  EXPECT_FALSE(data.FindItem(ItemPickupType::BOMB)->IsOnlyOneLevel) << "bombs are kept";
  EXPECT_FALSE(data.FindItem(ItemPickupType::BOMB)->InventoryIcon.empty());
}

// Gives each test a folder named after it, so two tests of this fixture do not share files. The
// folder is emptied first because an aborted run skips the destructor and leaves its files behind.
class BrokenDataTest : public ::testing::Test {
 protected:
  BrokenDataTest() {
    dir_ = std::filesystem::temp_directory_path() /
           ("prospector_defs_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~BrokenDataTest() override { std::filesystem::remove_all(dir_); }
  // The temporary stream closes at the end of the statement, so the text is complete before
  // LoadDefinitions() opens the file.
  void Write(const char* file, const std::string& text) { std::ofstream(dir_ / file) << text; }
  std::filesystem::path dir_;
};

TEST_F(BrokenDataTest, EveryFaultNamesItsFileAndField) {
  struct Case {
    const char* file;
    std::function<void(json&)> mutate;  // empty: write the text below instead
    std::string text;
    std::string error;
  };
  // Several cases depend on the order of entries in the shipped files. GOLD_SMALL has to stand
  // before goods[3] for the later entry to be blamed, and removing items[3] has to remove POWER.
  const Case cases[] = {
      {kGoodsFile, {}, "{\"goods\": [", "goods.json: not valid JSON"},
      {kGoodsFile, [](json& j) { j["goods"][0].erase("ScoreAmount"); }, "",
       "goods.json: goods[0].ScoreAmount: missing"},
      {kGoodsFile, [](json& j) { j["goods"][1]["Scale"] = "big"; }, "",
       "goods.json: goods[1].Scale: expected a number"},
      {kGoodsFile, [](json& j) { j["goods"][2]["MaxAmount"] = 1.5; }, "",
       "goods.json: goods[2].MaxAmount: expected an integer"},
      {kGoodsFile, [](json& j) { j["goods"][0]["Type"] = "GOLD_TINY"; }, "",
       "goods.json: goods[0].Type: unknown goods kind \"GOLD_TINY\""},
      {kGoodsFile, [](json& j) { j["goods"][3]["Type"] = "GOLD_SMALL"; }, "",
       "goods.json: goods[3].Type: a second definition of GOLD_SMALL"},
      {kGoodsFile,
       [](json& j) {
         // Drop the definition the first common entry names, wherever it stands.
         auto& goods = j["goods"];
         const json named = j["spawn_lists"]["common"][0];
         for (size_t i = 0; i < goods.size(); ++i) {
           if (goods[i]["Type"] == named) {
             // Erasing moves the later entries down one place, so the loop must stop here rather
             // than go on with a shifted index.
             goods.erase(i);
             break;
           }
         }
       },
       "", "goods.json: spawn_lists.common[0]: names a goods kind that has no definition"},
      {kGoodsFile, [](json& j) { j.erase("spawn_lists"); }, "", "goods.json: spawn_lists: missing"},
      {kItemsFile, [](json& j) { j["items"][0]["MaxPrice"] = 1; }, "",
       "items.json: items[0].MaxPrice: must not be below MinPrice"},
      {kItemsFile, [](json& j) { j["items"][0]["InventoryIcon"] = ""; }, "",
       "items.json: items[0].InventoryIcon: must not be empty"},
      {kItemsFile, [](json& j) { j["items"].erase(3); }, "",
       "items.json: items: no definition of POWER"},
      {kItemsFile, [](json& j) { j["items"][2]["IsOnlyOneLevel"] = 1; }, "",
       "items.json: items[2].IsOnlyOneLevel: expected true or false"},
  };
  for (const Case& c : cases) {
    // Both files are put back for each case; otherwise the fault of the previous case could be
    // reported in place of this one.
    for (const char* file : {kGoodsFile, kItemsFile}) Write(file, ReadShipped(file).dump());
    if (c.mutate) {
      json data = ReadShipped(c.file);
      c.mutate(data);
      Write(c.file, data.dump());
    } else {
      Write(c.file, c.text);
    }
    const DefinitionsResult result = LoadDefinitions(dir_);
    EXPECT_FALSE(result.ok()) << c.error;
    EXPECT_EQ(result.error, c.error);
  }
}

TEST_F(BrokenDataTest, AMissingFileIsAnErrorNotACrash) {
  Write(kGoodsFile, ReadShipped(kGoodsFile).dump());
  const DefinitionsResult result = LoadDefinitions(dir_);
  ASSERT_FALSE(result.ok());
  // rfind with position 0 tests for a prefix, so whatever follows it in the message stays free.
  EXPECT_EQ(result.error.rfind("items.json: cannot be read", 0), 0u) << result.error;
}

}  // namespace
}  // namespace game
