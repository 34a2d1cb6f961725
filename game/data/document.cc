#include "game/data/document.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log.h"
#include "engine/random.h"
#include "game/data/pref_keys.h"

namespace game {
namespace {

/// Uniform integer from a to b, both included.
int Between(int a, int b) { return engine::Random::Range(a, b + 1); }

bool IsDiamondTag(const std::string& tag) {
  return tag == "DiamondGold" || tag == "DiamondYellow" || tag == "DiamondViolet";
}

/// `value` brought into the range of an int: score arithmetic saturates instead of wrapping.
int Saturate(long long value) {
  return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

/// `value` clamped to lo … hi, with a warning naming the member when it had to change.
int ClampLogged(const char* name, int value, int lo, int hi) {
  const int clamped = std::clamp(value, lo, hi);
  if (clamped != value) {
    engine::Log::Warning(std::string("[Document] stored ") + name + " " + std::to_string(value) +
                         " is out of range " + std::to_string(lo) + " … " + std::to_string(hi) +
                         "; using " + std::to_string(clamped));
  }
  return clamped;
}

}  // namespace

CountdownTimer& Document::timer() {
  if (!timer_) {
    timer_ = gameObject().GetComponent<CountdownTimer>();
    // A document made on first request has no authored timer; it brings its own.
    if (!timer_) timer_ = gameObject().AddComponent<CountdownTimer>();
  }
  return *timer_;
}

float Document::HookSpeed() const {
  return static_cast<float>(IsHeld(ItemPickupType::POWER) ? HOOK_SPEED_WITH_POWER
                                                          : HOOK_SPEED_NORMAL);
}

bool Document::IsFinished() const {
  const CountdownTimer* timer = timer_.Get();
  return timer != nullptr && timer->IsFire();
}

int Document::Counter() const {
  const CountdownTimer* timer = timer_.Get();
  return timer ? static_cast<int>(timer->Counter()) : 0;
}

void Document::SetMusicEnable(bool enable) {
  user_settings_.MusicEnable = enable;
  SaveUserSettings();
}

void Document::SetSoundEnable(bool enable) {
  user_settings_.SoundEnable = enable;
  SaveUserSettings();
}

void Document::Init() {
  user_settings_name_ = PrefKeys::kUserSettings;
  operation_data_name_ = PrefKeys::kOperationSettings;
  LoadSetting(user_settings_, user_settings_name_);
  const bool had_progress = !engine::Prefs::GetString(operation_data_name_).empty();
  const std::vector<std::string> read = LoadSetting(operation_data_, operation_data_name_);
  if (had_progress && std::find(read.begin(), read.end(), "IsFirstTime") == read.end() &&
      unreadable_.contains(operation_data_name_)) {
    // A progress record exists, so a game was started: offer Continue with what was salvaged
    // rather than leave only New Game, which would overwrite it.
    operation_data_.IsFirstTime = false;
    unreadable_[operation_data_name_] = engine::json_record::ToJson(operation_data_);
  }
  ClampProgress();
  bought_item_dict_.clear();
  total_score_ = operation_data_.TotalScore;
  LoadBomb();
}

void Document::ClampProgress() {
  OperationData& data = operation_data_;
  data.Level = ClampLogged("Level", data.Level, 1, kMaxLevel);
  data.TotalScore = ClampLogged("TotalScore", data.TotalScore, -kMaxTotalScore, kMaxTotalScore);
  data.TargetScore = ClampLogged("TargetScore", data.TargetScore, 0, kMaxTotalScore);
  data.BombCount = ClampLogged("BombCount", data.BombCount, 0, kMaxBombCount);
}

std::string Document::KeepAside(const std::string& key, const std::string& text) {
  for (int n = 1;; ++n) {
    const std::string aside = key + PrefKeys::kUnreadableSuffix + std::to_string(n);
    if (!engine::Prefs::HasKey(aside)) {
      engine::Prefs::SetString(aside, text);
      engine::Prefs::Save();
      return aside;
    }
    if (engine::Prefs::GetString(aside) == text) return aside;  // kept by an earlier run
  }
}

void Document::NewGame() {
  operation_data_.IsFirstTime = false;
  operation_data_.Level = 1;
  const LevelRules& rules = level_rules_;
  total_time_ = rules.new_game_time;
  taget_score_ = rules.new_game_target;
  operation_data_.TotalScore = 0;
  total_score_ = 0;
  level_score_ = taget_score_ + Between(rules.new_game_margin_min, rules.new_game_margin_max);
  timer().SetStartTime(static_cast<float>(total_time_));
  // Held power-ups and the saved bomb count stay as they are.
  // A new game is the player's choice to start over: it is written even where it happens to
  // equal what was salvaged from an unreadable record (whose text is kept aside anyway).
  unreadable_.clear();
  SaveData();
}

int Document::TargetGap(int old_target) const {
  // Targets are drawn afresh for every level, so from level 3 on a new target can fall below
  // the one just reached. The raw difference would then make a negative budget: an empty
  // field, won before the first touch. The field always gets at least its margin instead.
  return Saturate(std::max(1LL * taget_score_ - old_target, 0LL));
}

void Document::Continue() {
  const LevelRules& rules = level_rules_;
  const int level = Level();
  total_time_ = rules.continue_time;
  const int old = taget_score_;
  taget_score_ =
      Saturate(1LL * rules.continue_target_per_level * level + rules.continue_target_offset +
               1LL * rules.continue_target_step * Between(0, level - 1));
  level_score_ = Saturate(1LL * TargetGap(old) +
                          Between(rules.continue_margin_min, rules.continue_margin_max));
  timer().SetStartTime(static_cast<float>(total_time_));
}

void Document::GoNextLevel() {
  const LevelRules& rules = level_rules_;
  const int level = Level();
  total_time_ =
      IsHeld(ItemPickupType::CLOCK) ? rules.next_level_time_with_clock : rules.next_level_time;
  const int old = taget_score_;
  taget_score_ = Saturate(1LL * rules.next_target_per_level * level + rules.next_target_offset +
                          1LL * rules.next_target_step * Between(0, level - 1));
  level_score_ =
      Saturate(1LL * TargetGap(old) + Between(rules.next_margin_min, rules.next_margin_max));
  total_score_ = operation_data_.TotalScore;
  timer().SetStartTime(static_cast<float>(total_time_));
  timer().Restart();
}

void Document::PauseLevel() {
  timer().Pause();
  SaveData();
}

void Document::SetScoreAmount(const IVictim& victim) {
  const LevelRules& rules = level_rules_;
  const std::string tag = victim.Tag();
  if (tag == "Rock") {
    gift_ = GIFT_TYPE::NONE;
    score_amount_ = Saturate(1LL * victim.ScoreAmount() *
                             (IsHeld(ItemPickupType::ROCK_BOOK) ? rules.rock_book_multiplier : 1));
  } else if (IsDiamondTag(tag)) {
    gift_ = GIFT_TYPE::NONE;
    score_amount_ = Saturate(1LL * victim.ScoreAmount() +
                             (IsHeld(ItemPickupType::DIAMOND) ? rules.diamond_bonus : 0));
  } else if (tag == "GiftBag") {
    // One of the four gifts, POWER ... NONE, each as likely.
    gift_ = static_cast<GIFT_TYPE>(Between(0, static_cast<int>(GIFT_TYPE::NONE)));
    if (gift_ == GIFT_TYPE::SCORE_FLY) {
      score_amount_ = Between(rules.score_gift_min, IsHeld(ItemPickupType::CLOVER)
                                                        ? rules.score_gift_max_with_clover
                                                        : rules.score_gift_max);
    } else {
      // A bag whose gift is an item (or nothing) is worth its own rolled value: the spawner
      // counted that value in the level's budget, and a catch must never score the previous
      // catch's value again.
      score_amount_ = victim.ScoreAmount();
    }
  } else {
    gift_ = GIFT_TYPE::NONE;
    score_amount_ = victim.ScoreAmount();
  }
  if (score_amount_ <= LOW_SCORE_MARGIN) {
    amount_type_ = ScoreAmountType::LOW;
  } else if (score_amount_ <= NORMAL_SCORE_MARGIN) {
    amount_type_ = ScoreAmountType::NORMAL;
  } else {
    amount_type_ = ScoreAmountType::HIGH;
  }
}

void Document::UpdateScore() { total_score_ = Saturate(1LL * total_score_ + score_amount_); }

void Document::FinishLevel() {
  if (total_score_ < taget_score_) return;
  operation_data_.Level = Saturate(1LL * operation_data_.Level + 1);
  operation_data_.TotalScore = total_score_;
}

void Document::TimeReward(float valueToAdd) {
  // In double, clamped before the cast: a float beyond the int range has no int value.
  const double bonus = std::trunc(static_cast<double>(timer().Counter()) * valueToAdd);
  TimeScore =
      std::isnan(bonus) ? 0 : Saturate(static_cast<long long>(std::clamp(bonus, -1e18, 1e18)));
  total_score_ = Saturate(1LL * total_score_ + TimeScore);
  operation_data_.TotalScore = total_score_;
}

void Document::BuyPickupItem(const std::shared_ptr<const ItemPickupSo>& item, int amount,
                             int count) {
  if (!item) {
    engine::Log::Error("[Document] BuyPickupItem without an item; ignored");
    return;
  }
  if (BoughtItem* held = FindHeldMutable(item->Type)) {
    held->SetCount(Saturate(1LL * held->Count() + count));
  } else {
    bought_item_dict_.emplace_back(item, count);
  }
  total_score_ = Saturate(1LL * total_score_ - amount);
  // What is paid in the shop is paid for good: the saved total, which the next level starts
  // from (GoNextLevel), goes down with the running one, so prices are a real choice.
  operation_data_.TotalScore = Saturate(1LL * operation_data_.TotalScore - amount);
  if (item->Type == ItemPickupType::BOMB) StoreBombCount();
}

void Document::UseItemPickup(const std::shared_ptr<const ItemPickupSo>& item) {
  if (!item) {
    engine::Log::Error("[Document] UseItemPickup without an item; ignored");
    return;
  }
  BoughtItem* held = FindHeldMutable(item->Type);
  if (held == nullptr) return;  // nothing held: nothing to use, nothing to store
  if (held->Count() > 0) held->SetCount(held->Count() - 1);
  if (item->Type == ItemPickupType::BOMB) StoreBombCount();
}

void Document::Clear() {
  // Only the one-level power-ups go. The others, bombs above all, stay held: dropping them
  // would take the bombs off the item bar while the progress still counts them, and the next
  // bomb bought would overwrite the saved count.
  std::erase_if(bought_item_dict_, [this](const BoughtItem& held) {
    const ItemPickupType type = held.Character()->Type;
    const auto definition = FindPickupSo(type);
    return (definition ? definition : held.Character())->IsOnlyOneLevel;
  });
}

void Document::LoadBomb() {
  if (operation_data_.BombCount <= 0) return;
  const auto bomb = FindPickupSo(ItemPickupType::BOMB);
  if (!bomb) {
    engine::Log::Error("[Document] no BOMB definition in PickupSos; saved bombs not restored");
    return;
  }
  BuyPickupItem(bomb, 0, operation_data_.BombCount);
}

const BoughtItem* Document::FindHeld(ItemPickupType type) const {
  for (const BoughtItem& held : bought_item_dict_) {
    if (held.Character()->Type == type) return &held;
  }
  return nullptr;
}

BoughtItem* Document::FindHeldMutable(ItemPickupType type) {
  return const_cast<BoughtItem*>(FindHeld(type));
}

std::shared_ptr<const ItemPickupSo> Document::FindPickupSo(ItemPickupType type) const {
  for (const auto& item : PickupSos) {
    if (item && item->Type == type) return item;
  }
  return nullptr;
}

void Document::StoreBombCount() {
  const BoughtItem* bombs = FindHeld(ItemPickupType::BOMB);
  operation_data_.BombCount = bombs ? bombs->Count() : 0;
  SaveOperationData();
}

void Document::DumpState(nlohmann::ordered_json& out) const {
  out["level"] = Level();
  out["total_score"] = total_score_;
  out["taget_score"] = taget_score_;
  out["level_score"] = level_score_;
  out["total_time"] = total_time_;
  out["counter"] = Counter();
  out["score_amount"] = score_amount_;
  out["amount_type"] = ToString(amount_type_);
  out["gift"] = ToString(gift_);
  out["time_score"] = TimeScore;
  out["bomb_count"] = operation_data_.BombCount;
  out["is_first_time"] = operation_data_.IsFirstTime;
  nlohmann::ordered_json held = nlohmann::ordered_json::array();
  for (const BoughtItem& item : bought_item_dict_) {
    held.push_back({{"type", ToString(item.Character()->Type)}, {"count", item.Count()}});
  }
  out["held"] = held;
}

}  // namespace game
