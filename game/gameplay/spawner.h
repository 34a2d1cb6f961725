#pragma once

#include <memory>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "game/core/spawner.h"
#include "game/data/goods_so.h"
#include "game/gameplay/spawn_zone.h"

namespace game {

using GoodsList = std::vector<std::shared_ptr<const GoodsSo>>;

/// Fills the level field from a value budget, in three passes: precious goods in the
/// precious zone, monsters (above MinLevelSpawnMonster) and then common goods in the
/// whole-level zone. Counts what is still on the field as objects report their death.
class Spawner : public engine::Behaviour, public ISpawner {
 public:
  void Awake() override;

  void Spawn(int level, int totalScore) override;
  void OnSpawnableDestroy(engine::GameObject& object) override;
  /// Objects placed and not yet dead.
  int Count() const { return static_cast<int>(list_spawnable_.size()); }
  /// The value range the fill turns a budget into a count with (see the .cc for why).
  static void UpdateMaxMin(const GoodsList& listGoods, int& max, int& min);

  // Scene wiring. Setting a list also measures its value range, so the order of wiring
  // and waking does not matter.
  void set_common_goods_list(GoodsList list);
  void set_precious_goods_list(GoodsList list);
  void set_monster_list(GoodsList list);
  void set_goods_prefab(engine::Prefab prefab) { goods_prefab_ = std::move(prefab); }
  void set_precious_material_zone(SpawnZone* zone) { precious_material_zone_ = zone; }
  void set_whole_level_zone(SpawnZone* zone) { whole_level_zone_ = zone; }

  int total_score() const { return total_score_; }
  int level() const { return level_; }
  const std::vector<engine::Handle<engine::GameObject>>& list_spawnable() const {
    return list_spawnable_;
  }
  int precious_min_score() const { return precious_min_score_; }
  int precious_max_score() const { return precious_max_score_; }
  int common_min_score() const { return common_min_score_; }
  int common_max_score() const { return common_max_score_; }
  int monster_min_score() const { return monster_min_score_; }
  int monster_max_score() const { return monster_max_score_; }

  /// Levels above this get monsters and a random number of precious goods.
  int MinLevelSpawnMonster = 10;

 private:
  enum class Kind { kGoods, kMonster };
  /// Places one object of `d` in `zone`; false when the zone had no free spot.
  bool Place(const std::shared_ptr<const GoodsSo>& d, SpawnZone& zone, Kind kind);
  /// `n` placements of random entries; a refused one counts as one of the `n`.
  void PlaceSome(int n, const GoodsList& list, SpawnZone* zone, Kind kind);
  void FillCommon();

  GoodsList common_goods_list_;
  GoodsList precious_goods_list_;
  GoodsList monster_list_;
  engine::Prefab goods_prefab_;
  engine::Handle<SpawnZone> precious_material_zone_;
  engine::Handle<SpawnZone> whole_level_zone_;
  int total_score_ = 0;
  int level_ = 0;
  std::vector<engine::Handle<engine::GameObject>> list_spawnable_;
  int precious_min_score_ = 0;
  int precious_max_score_ = 0;
  int common_min_score_ = 0;
  int common_max_score_ = 0;
  int monster_min_score_ = 0;
  int monster_max_score_ = 0;
  /// Placements of the current fill; a backstop against data that never fills the field.
  int placements_ = 0;
};

}  // namespace game
