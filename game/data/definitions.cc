/*
 * Turns three JSON files into one Definitions value, or into a text that locates the first fault
 * found. LoadDefinitions hands the goods, items and ads readers to ReadFile in turn; each reader
 * copies checked values out of the parsed file through Fields. A failed check throws DataError
 * from whatever depth it is at, and ReadFile catches it, puts the file name in front and returns
 * it as text, where an empty text means success.
 */
#include "game/data/definitions.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

namespace game {
namespace {

using nlohmann::json;

// Thrown inside this file only, to unwind to LoadDefinitions with the path of the fault.
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Reads members of one JSON object, naming "<where>.<member>" in every complaint.
class Fields {
 public:
  // An empty `where` stands for the root of the file. The object check comes first so that a list
  // or number in this place is reported as such, not as an object with a missing member.
  Fields(const json& object, std::string where) : object_(object), where_(std::move(where)) {
    if (!object_.is_object()) Fail(where_, "expected an object");
  }

  const json& Member(const char* name) const {
    const auto it = object_.find(name);
    if (it == object_.end()) Fail(Path(name), "missing");
    return *it;
  }
  // allow_empty lifts only the last check: the member must still be present and be a text, so an
  // optional picture is written as "" and not left out.
  std::string String(const char* name, bool allow_empty) const {
    const json& value = Member(name);
    if (!value.is_string()) Fail(Path(name), "expected a text");
    std::string text = value.get<std::string>();
    if (!allow_empty && text.empty()) Fail(Path(name), "must not be empty");
    return text;
  }
  int Int(const char* name, int min) const {
    const json& value = Member(name);
    // A number written as 5.0 is parsed as floating point and is refused here, even though its
    // value is whole.
    if (!value.is_number_integer()) Fail(Path(name), "expected an integer");
    // Fetched as long long so that the range is checked before narrowing: 3000000000 does not fit
    // a 32-bit int, yet it is compared and reported with its own digits.
    const auto wide = value.get<long long>();
    if (wide < min || wide > 1'000'000'000) {
      Fail(Path(name), "out of range (" + std::to_string(wide) + ")");
    }
    return static_cast<int>(wide);
  }
  float PositiveFloat(const char* name) const {
    const json& value = Member(name);
    // Accepts whole numbers too, so a scale may be written as 1 or 1.0.
    if (!value.is_number()) Fail(Path(name), "expected a number");
    const double number = value.get<double>();
    if (!(number > 0 && number < 100)) Fail(Path(name), "must be above 0 and below 100");
    return static_cast<float>(number);
  }
  bool Bool(const char* name) const {
    const json& value = Member(name);
    if (!value.is_boolean()) Fail(Path(name), "expected true or false");
    return value.get<bool>();
  }
  const json& Array(const char* name) const {
    const json& value = Member(name);
    if (!value.is_array()) Fail(Path(name), "expected a list");
    return value;
  }
  // With where_ "goods[2]" and name "MaxAmount" this gives "goods[2].MaxAmount"; at the root it
  // gives just "goods", without a leading dot.
  std::string Path(const char* name) const { return where_.empty() ? name : where_ + "." + name; }

  // Being noreturn, it lets callers use the value right after the check without an else branch. It
  // is static so that the readers can also report list elements, which have no Fields of their
  // own.
  [[noreturn]] static void Fail(const std::string& where, const std::string& what) {
    throw DataError(where + ": " + what);
  }

 private:
  // Held by reference, so the parsed document must outlive this reader and the references that
  // Member and Array return.
  const json& object_;
  std::string where_;
};

std::string Indexed(const std::string& list, size_t index) {
  return list + "[" + std::to_string(index) + "]";
}

json ReadJsonFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataError("cannot be read (" + path.string() + ")");
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, a syntax error or an empty file yields a discarded value. It is turned
  // into a DataError because that is the only type ReadFile catches.
  json parsed = json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) throw DataError("not valid JSON");
  return parsed;
}

GoodsType GoodsTypeAt(const json& value, const std::string& where) {
  if (!value.is_string()) Fields::Fail(where, "expected a goods kind name such as \"GOLD_SMALL\"");
  const auto type = ParseGoodsType(value.get<std::string>());
  if (!type) Fields::Fail(where, "unknown goods kind \"" + value.get<std::string>() + "\"");
  return *type;
}

// Works in two passes: the definitions first, then the spawn lists, which name goods kinds and are
// resolved against the definitions just stored in `out`.
void ReadGoods(const json& root, Definitions& out) {
  const Fields file(root, "");
  const json& list = file.Array("goods");
  if (list.empty()) Fields::Fail("goods", "must not be empty");
  std::set<GoodsType> seen;
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string where = Indexed("goods", i);
    const Fields fields(list[i], where);
    GoodsSo goods;
    goods.Type = GoodsTypeAt(fields.Member("Type"), fields.Path("Type"));
    // insert reports false when the kind is already in the set, so the second entry of a kind is
    // the one named in the error.
    if (!seen.insert(goods.Type).second) {
      Fields::Fail(fields.Path("Type"),
                   "a second definition of " + std::string(ToString(goods.Type)));
    }
    goods.Icon = fields.String("Icon", false);
    goods.Scale = fields.PositiveFloat("Scale");
    goods.IsHeavy = fields.Bool("IsHeavy");
    goods.ScoreAmount = fields.Int("ScoreAmount", 0);
    goods.MaxAmount = fields.Int("MaxAmount", 0);
    goods.Tag = fields.String("Tag", true);
    out.goods.push_back(std::make_shared<const GoodsSo>(std::move(goods)));
  }

  const Fields lists(file.Member("spawn_lists"), "spawn_lists");
  // Each list shares the pointers held in out.goods instead of copying definitions. A kind may
  // appear more than once in a list, since repeats are not checked.
  const auto read_list = [&](const char* name, std::vector<std::shared_ptr<const GoodsSo>>& to) {
    const json& names = lists.Array(name);
    for (size_t i = 0; i < names.size(); ++i) {
      const std::string where = Indexed(lists.Path(name), i);
      auto goods = out.FindGoods(GoodsTypeAt(names[i], where));
      if (!goods) Fields::Fail(where, "names a goods kind that has no definition");
      to.push_back(std::move(goods));
    }
  };
  read_list("common", out.spawn_lists.common);
  read_list("precious", out.spawn_lists.precious);
  read_list("monster", out.spawn_lists.monster);
  // Only the common list is required; precious and monster may be empty.
  if (out.spawn_lists.common.empty()) Fields::Fail("spawn_lists.common", "must not be empty");
}

// An empty list is not refused at the top, but it still fails at the end, where BOMB and POWER are
// required.
void ReadItems(const json& root, Definitions& out) {
  const Fields file(root, "");
  const json& list = file.Array("items");
  std::set<ItemPickupType> seen;
  for (size_t i = 0; i < list.size(); ++i) {
    const Fields fields(list[i], Indexed("items", i));
    ItemPickupSo item;
    item.Name = fields.String("Name", false);
    const json& type = fields.Member("Type");
    // A value that is not a text and a text that names no kind both end as an empty optional, so
    // they share one complaint.
    const auto parsed = type.is_string() ? ParseItemPickupType(type.get<std::string>())
                                         : std::optional<ItemPickupType>();
    if (!parsed) Fields::Fail(fields.Path("Type"), "expected a power-up kind such as \"BOMB\"");
    item.Type = *parsed;
    if (!seen.insert(item.Type).second) {
      Fields::Fail(fields.Path("Type"),
                   "a second definition of " + std::string(ToString(item.Type)));
    }
    item.Icon = fields.String("Icon", false);
    // The bomb is thrown from its item-bar button, so it cannot do without a bar picture.
    item.InventoryIcon = fields.String("InventoryIcon", item.Type != ItemPickupType::BOMB);
    item.MinPrice = fields.Int("MinPrice", 0);
    item.MaxPrice = fields.Int("MaxPrice", 0);
    // Equal prices pass, which leaves a range of a single price, such as 200 to 200.
    if (item.MaxPrice < item.MinPrice) {
      Fields::Fail(fields.Path("MaxPrice"), "must not be below MinPrice");
    }
    item.Usage = fields.String("Usage", false);
    item.IsOnlyOneLevel = fields.Bool("IsOnlyOneLevel");
    out.items.push_back(std::make_shared<const ItemPickupSo>(std::move(item)));
  }
  // Restoring saved bombs and the bag gifts look these two up.
  for (const ItemPickupType needed : {ItemPickupType::BOMB, ItemPickupType::POWER}) {
    if (!seen.count(needed)) {
      Fields::Fail("items", "no definition of " + std::string(ToString(needed)));
    }
  }
}

// Every setting is required in the file, so the defaults in AdSettings do not stand in for a
// missing member.
void ReadAds(const json& root, Definitions& out) {
  const Fields file(root, "");
  AdSettings& ads = out.ads;
  const Fields sdk(file.Member("ad_sdk"), "ad_sdk");
  ads.AppID = sdk.String("AppID", false);
  ads.bannerID = sdk.String("bannerID", false);
  ads.bannerPosition = sdk.String("bannerPosition", false);
  ads.showBannerOnStart = sdk.Bool("showBannerOnStart");
  ads.interstitialID = sdk.String("interstitialID", false);
  ads.rewardBasedVideoID = sdk.String("rewardBasedVideoID", false);
  const Fields videos(file.Member("video_ads"), "video_ads");
  ads.serviceID = videos.String("serviceID", false);
  ads.isTestMode = videos.Bool("isTestMode");
  ads.rewardedID = videos.String("rewardedID", false);
  // Both services have a member called interstitialID in the file; this one goes to
  // interstitialPlacement, so it does not overwrite the one read from ad_sdk.
  ads.interstitialPlacement = videos.String("interstitialID", false);
  const Fields house(file.Member("house_ads"), "house_ads");
  const json& pictures = house.Array("interstitial_pictures");
  // Fields reads members of objects, so these plain list elements are checked by hand. An empty
  // list is accepted.
  for (size_t i = 0; i < pictures.size(); ++i) {
    if (!pictures[i].is_string()) {
      Fields::Fail(Indexed("house_ads.interstitial_pictures", i), "expected a text");
    }
    ads.interstitialPictures.push_back(pictures[i].get<std::string>());
  }
  ads.bannerPicture = house.String("banner_picture", true);
  ads.videoAnimation = house.String("video_animation", true);
  ads.videoSeconds = house.PositiveFloat("video_seconds");
  ads.closePicture = house.String("close_picture", true);
  ads.skipPicture = house.String("skip_picture", true);
}

template <typename Read>
std::string ReadFile(const std::filesystem::path& folder, const char* name, Read read,
                     Definitions& out) {
  try {
    // The parsed document is a temporary that lives until `read` returns, long enough for the
    // references the readers keep into it.
    read(ReadJsonFile(folder / name), out);
  } catch (const DataError& error) {
    return std::string(name) + ": " + error.what();
  }
  return "";
}

}  // namespace

// Returns null for a kind without a definition; ReadGoods relies on that to reject a spawn list
// entry. Entries are dereferenced unchecked, so the list must not hold null pointers.
std::shared_ptr<const GoodsSo> Definitions::FindGoods(GoodsType type) const {
  for (const auto& entry : goods) {
    if (entry->Type == type) return entry;
  }
  return nullptr;
}

// ReadItems refuses repeated kinds, so in loaded definitions the first match is the only one.
std::shared_ptr<const ItemPickupSo> Definitions::FindItem(ItemPickupType type) const {
  for (const auto& entry : items) {
    if (entry->Type == type) return entry;
  }
  return nullptr;
}

DefinitionsResult LoadDefinitions(const std::filesystem::path& folder) {
  Definitions definitions;
  std::string error = ReadFile(folder, kGoodsFile, ReadGoods, definitions);
  // Each file is read only if the ones before it succeeded, so a single fault is reported per
  // call.
  if (error.empty()) error = ReadFile(folder, kItemsFile, ReadItems, definitions);
  if (error.empty()) error = ReadFile(folder, kAdsFile, ReadAds, definitions);
  // A reader may have filled part of `definitions` before it failed; returning nullopt drops that
  // part, so callers get a complete set or none.
  if (!error.empty()) return {std::nullopt, error};
  return {std::move(definitions), ""};
}

std::filesystem::path DefaultDataDir() { return PROSPECTOR_DATA_DIR; }

}  // namespace game
