#include "game/gameplay/spawner.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/random.h"
#include "engine/render/sprite_library.h"
#include "engine/world.h"
#include "game/gameplay/goods_controller.h"
#include "game/gameplay/layers.h"
#include "game/gameplay/monster_controller.h"

namespace game {
namespace {

// A broken definition (no picture, hence no collider, and no value) could be placed
// forever without filling the field or the budget; no real level comes near this.
constexpr int kMaxPlacementsPerFill = 2000;
// Refusals the common pass may meet in all, per distinct entry of its list. A refusal costs 50
// overlap queries; on a normal level there are hardly any, while a field filled to the
// brim would otherwise trade each last tiny success for dozens of refusals.
constexpr int kRefusalsPerEntry = 3;

// The integer draw 1 ... n of the fill, kept to no placement at all when n is below 1.
int DrawCount(int n) { return n < 1 ? 0 : engine::Random::Range(1, n); }

int Divide(int budget, int v) { return v == 0 ? 0 : budget / v; }

const std::shared_ptr<const GoodsSo>& RandomEntry(const GoodsList& list) {
  return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

// Tells when a zone is full for a list: once every distinct entry has been refused since
// the last success (a smaller kind may still fit where a bigger one did not), or once the
// pass has met its share of refusals in all.
class FailureTracker {
 public:
  explicit FailureTracker(const GoodsList& list) {
    for (const auto& d : list) distinct_.insert(d.get());
    refusals_left_ = kRefusalsPerEntry * static_cast<int>(distinct_.size());
  }
  void Succeeded() { refused_.clear(); }
  void Failed(const GoodsSo* d) {
    refused_.insert(d);
    --refusals_left_;
  }
  bool Exhausted() const { return refused_.size() >= distinct_.size() || refusals_left_ <= 0; }

 private:
  std::set<const GoodsSo*> distinct_;
  std::set<const GoodsSo*> refused_;
  int refusals_left_ = 0;
};

}  // namespace

// The fill turns the budget into a count with n = budget / v. Were v the value of a single
// entry (300 ... 600 for the diamonds), a 2000 budget would become five or six diamonds and
// leave next to nothing for gold and rocks. So a list's range is the worth of one of each
// of its entries: the sum of the base values up to the sum of the highest values an entry
// can roll. The precious pass then puts about one precious object per full set of the
// list's worth into the budget (one or two early on, a handful on rich levels), which
// spends roughly a quarter of the budget on them and leaves the rest to a well-filled
// common field. Repeating an entry in the authored list makes it both likelier and rarer.
void Spawner::UpdateMaxMin(const GoodsList& listGoods, int& max, int& min) {
  long long low = 0;
  long long high = 0;
  for (const auto& d : listGoods) {
    if (!d) continue;
    low += d->ScoreAmount;
    high += d->MaxAmount > d->ScoreAmount ? d->MaxAmount - 1 : d->ScoreAmount;
  }
  constexpr long long kLimit = 1'000'000'000;
  min = static_cast<int>(std::clamp(low, 0LL, kLimit));
  max = static_cast<int>(std::clamp(high, static_cast<long long>(min), kLimit));
}

void Spawner::Awake() {
  UpdateMaxMin(common_goods_list_, common_max_score_, common_min_score_);
  UpdateMaxMin(precious_goods_list_, precious_max_score_, precious_min_score_);
  UpdateMaxMin(monster_list_, monster_max_score_, monster_min_score_);
}

void Spawner::set_common_goods_list(GoodsList list) {
  common_goods_list_ = std::move(list);
  UpdateMaxMin(common_goods_list_, common_max_score_, common_min_score_);
}

void Spawner::set_precious_goods_list(GoodsList list) {
  precious_goods_list_ = std::move(list);
  UpdateMaxMin(precious_goods_list_, precious_max_score_, precious_min_score_);
}

void Spawner::set_monster_list(GoodsList list) {
  monster_list_ = std::move(list);
  UpdateMaxMin(monster_list_, monster_max_score_, monster_min_score_);
}

void Spawner::Spawn(int level, int totalScore) {
  total_score_ = totalScore;
  level_ = level;
  placements_ = 0;
  const bool with_monsters = level_ > MinLevelSpawnMonster;

  int n = Divide(total_score_, engine::Random::Range(precious_min_score_, precious_max_score_));
  if (with_monsters) n = DrawCount(n);
  PlaceSome(n, precious_goods_list_, precious_material_zone_.Get(), Kind::kGoods);

  if (with_monsters) {
    const int v = engine::Random::Range(monster_min_score_, monster_max_score_);
    PlaceSome(DrawCount(Divide(total_score_, v)), monster_list_, whole_level_zone_.Get(),
              Kind::kMonster);
  }

  FillCommon();
}

void Spawner::PlaceSome(int n, const GoodsList& list, SpawnZone* zone, Kind kind) {
  if (n < 1 || list.empty() || zone == nullptr) return;
  // n is already bounded by the budget, so the pass makes all of its n placements; a
  // refused one simply counts as one of them. Only the open-ended common pass needs a stop.
  for (int i = 0; i < n && placements_ < kMaxPlacementsPerFill; ++i) {
    Place(RandomEntry(list), *zone, kind);
  }
}

void Spawner::FillCommon() {
  SpawnZone* zone = whole_level_zone_.Get();
  if (common_goods_list_.empty() || zone == nullptr) return;
  FailureTracker failures(common_goods_list_);
  // Without the stop a full field with budget left would keep the level from starting.
  while (total_score_ > 0 && !failures.Exhausted() && placements_ < kMaxPlacementsPerFill) {
    const std::shared_ptr<const GoodsSo>& d = RandomEntry(common_goods_list_);
    if (Place(d, *zone, Kind::kGoods)) {
      failures.Succeeded();
    } else {
      failures.Failed(d.get());
    }
  }
}

bool Spawner::Place(const std::shared_ptr<const GoodsSo>& d, SpawnZone& zone, Kind kind) {
  float r = 0;
  if (const auto icon = engine::SpriteLibrary::Of(world()).Get(d->Icon)) {
    r = icon->local_bounds().extents.Length() * d->Scale;
  }
  const engine::Vec3 p = zone.SpawnPoint(r);
  if (p == engine::Vec3(0, 0, 0)) return false;

  engine::GameObject* object = world().Instantiate(goods_prefab_, p, &zone.gameObject());
  if (kind == Kind::kMonster) object->set_layer(kMonstersLayer);
  GoodsController* controller = kind == Kind::kMonster ? object->AddComponent<MonsterController>()
                                                       : object->AddComponent<GoodsController>();
  controller->Spawner = this;
  controller->SetCharacter(d);
  list_spawnable_.push_back(object);
  total_score_ -= d->ScoreAmount;
  ++placements_;
  return true;
}

void Spawner::OnSpawnableDestroy(engine::GameObject& object) {
  const auto found = std::find(list_spawnable_.begin(), list_spawnable_.end(), &object);
  if (found != list_spawnable_.end()) list_spawnable_.erase(found);
}

}  // namespace game
