#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/json_record.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "game/core/countdown_timer.h"
#include "game/core/singleton.h"
#include "game/core/victim.h"
#include "game/data/bought_item.h"
#include "game/data/enums.h"
#include "game/data/item_pickup_so.h"
#include "game/data/level_rules.h"
#include "game/data/operation_data.h"
#include "game/data/user_settings.h"

namespace game {

/// The game document: the one owner of progress and scoring rules. It holds both saved records,
/// the level's target, budget and time, the running total, the last catch's value, class and
/// gift, and the power-ups held; it prepares levels, scores catches and does the level-end
/// bookkeeping. Its object carries the level's CountdownTimer, which it drives (one is added
/// when the object has none).
class Document : public Singleton<Document> {
 public:
  static constexpr int LOW_SCORE_MARGIN = 150;
  static constexpr int NORMAL_SCORE_MARGIN = 400;
  static constexpr int HOOK_SPEED_NORMAL = 3;
  static constexpr int HOOK_SPEED_WITH_POWER = 5;
  /// What play can reach, far inside the int range so level and score arithmetic has room:
  /// stored progress beyond it is clamped when it is loaded. A level takes seconds to win and
  /// its target grows by some 1000 per level, so level 100000 or a total of a billion lies
  /// beyond any real game.
  static constexpr int kMaxLevel = 100000;
  static constexpr int kMaxTotalScore = 1000000000;
  static constexpr int kMaxBombCount = 100000;

  /// The numbers that balance targets, budgets, level times and power-up bonuses.
  const LevelRules& level_rules() const { return level_rules_; }
  void set_level_rules(const LevelRules& rules) { level_rules_ = rules; }

  /// Time bonus of the last level end.
  int TimeScore = 0;
  /// Every item definition of the game: the item shop's catalogue (authored data).
  std::vector<std::shared_ptr<const ItemPickupSo>> PickupSos;

  // --- Properties ---------------------------------------------------------------------------
  /// Target of the current level on the running total (spelled so); in memory only.
  int TagetScore() const { return taget_score_; }
  void SetTagetScore(int value) { taget_score_ = value; }
  /// Value budget of the current level, for the spawner.
  int LevelScore() const { return level_score_; }
  void SetLevelScore(int value) { level_score_ = value; }
  /// Running total of the game.
  int TotalScore() const { return total_score_; }
  void SetTotalScore(int value) { total_score_ = value; }
  /// Value of the last catch.
  int ScoreAmount() const { return score_amount_; }
  /// Overwrites the last catch's value as it is; SetScoreAmount(victim) is the one that scores.
  void SetScoreAmount(int value) { score_amount_ = value; }
  GIFT_TYPE Gift() const { return gift_; }
  void SetGift(GIFT_TYPE gift) { gift_ = gift; }
  ScoreAmountType AmountType() const { return amount_type_; }
  void SetAmountType(ScoreAmountType type) { amount_type_ = type; }
  /// Length of the current level in seconds.
  int TotalTime() const { return total_time_; }
  void SetTotalTime(int seconds) { total_time_ = seconds; }

  int Level() const { return operation_data_.Level; }
  float HookSpeed() const;
  float HookHeavySpeed() const { return HookSpeed() * 0.5f; }
  bool IsVictory() const { return total_score_ >= taget_score_; }
  /// The countdown ran out while running.
  bool IsFinished() const;
  bool IsFirstTime() const { return operation_data_.IsFirstTime; }
  /// The countdown's counter, truncated toward zero.
  int Counter() const;
  /// A copy of the held records in the order the kinds were added; later changes to the
  /// table do not show in it.
  std::vector<BoughtItem> BuyItems() const { return bought_item_dict_; }

  /// Reading gives the setting; writing sets it and saves the user settings.
  bool MusicEnable() const { return user_settings_.MusicEnable; }
  void SetMusicEnable(bool enable);
  bool SoundEnable() const { return user_settings_.SoundEnable; }
  void SetSoundEnable(bool enable);

  const UserSettings& user_settings() const { return user_settings_; }
  const OperationData& operation_data() const { return operation_data_; }
  CountdownTimer& timer();

  // --- Operations ---------------------------------------------------------------------------
  /// Loads both records and restores the held bombs; once per run, from the start-up panel.
  void Init();
  void NewGame();
  void Continue();
  /// Prepares the level after a won one (Level has already been advanced).
  void GoNextLevel();

  void StartTimer() { timer().Restart(); }
  void ResumeLevel() { timer().Resume(); }
  /// Pauses the countdown and saves both records.
  void PauseLevel();

  /// Scores a catch: sets ScoreAmount, Gift and AmountType from the victim's tag and value
  /// and the power-ups held (the plain SetScoreAmount(int) only stores a number).
  void SetScoreAmount(const IVictim& victim);
  /// Adds the last catch's value to the total (saturating at the int range).
  void UpdateScore();
  /// On a win: advances the level and keeps the total in the progress, in memory only: the
  /// level controller saves once the time bonus and the coins are added too (SaveData), so a
  /// crash can never keep the level without them.
  void FinishLevel();
  /// Adds the whole seconds left (times `valueToAdd`) to the total; saves nothing.
  void TimeReward(float valueToAdd);

  void BuyPickupItem(const std::shared_ptr<const ItemPickupSo>& item, int amount, int count);
  void UseItemPickup(const std::shared_ptr<const ItemPickupSo>& item);
  /// Drops the held power-ups that last one level; when the item shop opens.
  void Clear();
  void LoadBomb();
  /// Whether a record of that kind is held (whatever its count, even 0).
  bool IsHeld(ItemPickupType type) const { return FindHeld(type) != nullptr; }
  const BoughtItem* FindHeld(ItemPickupType type) const;

  // --- Saved records ------------------------------------------------------------------------
  void SaveUserSettings() { SaveSetting(user_settings_, user_settings_name_); }
  void SaveOperationData() { SaveSetting(operation_data_, operation_data_name_); }
  /// Both records, and every other value set so far (coins at a level end), in one write of
  /// the store: a crash leaves all of them old or all of them new, never new settings beside
  /// old progress.
  void SaveData() {
    StoreSetting(user_settings_, user_settings_name_);
    StoreSetting(operation_data_, operation_data_name_);
    engine::Prefs::Save();
  }
  /// Overwrites the record's fields from the JSON text stored under `key` (members the text
  /// lacks keep their values); an absent or empty text changes nothing. A text that cannot be
  /// read whole is first copied aside under "<key>.unreadable-N" and written to the disk, then
  /// every member that can be read is taken from it. Returns the names of the members that
  /// came from the text.
  template <typename R>
  std::vector<std::string> LoadSetting(R& instance, const std::string& key);
  /// Writes the record's JSON under `key` and flushes the store at once.
  template <typename R>
  void SaveSetting(const R& instance, const std::string& key) {
    StoreSetting(instance, key);
    engine::Prefs::Save();
  }

  // --- Engine hooks -------------------------------------------------------------------------
  void Awake() override { timer(); }
  void Start() override { timer().Stop(); }
  void DumpState(nlohmann::ordered_json& out) const override;

 private:
  /// How far the new target lies above `old_target`, never below 0.
  int TargetGap(int old_target) const;
  BoughtItem* FindHeldMutable(ItemPickupType type);
  std::shared_ptr<const ItemPickupSo> FindPickupSo(ItemPickupType type) const;
  void StoreBombCount();
  /// Sets the record's JSON under `key` without writing the store.
  template <typename R>
  void StoreSetting(const R& instance, const std::string& key);
  /// Keeps `text` under the first free "<key>.unreadable-N" (unless an earlier run kept the same
  /// text already) and writes the store; returns the key that holds it.
  static std::string KeepAside(const std::string& key, const std::string& text);
  /// Brings loaded progress into the ranges play can reach, with a warning for each change.
  void ClampProgress();

  UserSettings user_settings_;
  OperationData operation_data_;
  LevelRules level_rules_;
  engine::Handle<CountdownTimer> timer_;
  // The records' names, which are their keys. Empty until Init names them: a save asked for
  // earlier (an application pause, a settings panel being created) writes nothing, so it can
  // never replace the stored records with the authored defaults.
  std::string user_settings_name_;
  std::string operation_data_name_;
  // Keys whose stored text could not be read at Init, with the JSON the record had then. Such
  // a text is not overwritten while the record still says only that (a save with nothing new
  // would destroy the player's data for no gain); the first real change writes it.
  std::map<std::string, std::string> unreadable_;

  int taget_score_ = 0;
  int level_score_ = 0;
  int total_score_ = 0;
  int score_amount_ = 0;
  GIFT_TYPE gift_ = GIFT_TYPE::NONE;
  ScoreAmountType amount_type_ = ScoreAmountType::LOW;
  int total_time_ = 0;
  std::vector<BoughtItem> bought_item_dict_;  // at most one per kind, in order of addition
};

template <typename R>
std::vector<std::string> Document::LoadSetting(R& instance, const std::string& key) {
  const std::string text = engine::Prefs::GetString(key);
  if (text.empty()) return {};
  if (engine::json_record::FromJsonOverwrite(text, instance)) {
    return engine::json_record::SalvageMembers(text, instance);
  }
  // The player's data must outlive this run even if the next save overwrites `key`: a copy
  // goes aside on the disk first, then whatever members are sound are used (one bad member
  // must not cost the player his level).
  const std::string aside = KeepAside(key, text);
  std::vector<std::string> read = engine::json_record::SalvageMembers(text, instance);
  std::string names;
  for (const std::string& name : read) names += (names.empty() ? "" : ", ") + name;
  engine::Log::Error("[Document] stored '" + key + "' is not a readable record; kept as '" + aside +
                     "'; read from it: " + (names.empty() ? "nothing" : names) +
                     ". Stored text: " + text);
  unreadable_[key] = engine::json_record::ToJson(instance);
  return read;
}

template <typename R>
void Document::StoreSetting(const R& instance, const std::string& key) {
  if (key.empty()) return;  // not named yet: Init has not run
  const std::string text = engine::json_record::ToJson(instance);
  if (const auto kept = unreadable_.find(key); kept != unreadable_.end()) {
    if (kept->second == text) return;
    unreadable_.erase(kept);
  }
  engine::Prefs::SetString(key, text);
}

}  // namespace game
