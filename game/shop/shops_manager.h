#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/render/sprite.h"
#include "game/core/per_run.h"
#include "game/core/static_instance.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class Document;

/// The claw shop: six claw looks bought with coins (claws 3 to 6), unlocked by three rewarded
/// videos (claw 2) or free (claw 1), and the selection of the claw in play. All of its state
/// lives in the preference store ("Coins", "lockedclaw2" … "lockedclaw6", "Currentclaw",
/// "countforad"); it is also the target of the rewarded videos' rewards.
class ShopsManager : public engine::Behaviour {
 public:
  /// Claw prices are authored in the price labels; this is the reward of one video for coins.
  static constexpr int kCoinsPerVideo = 1000;
  /// Completed videos that unlock claw 2.
  static constexpr int kVideosForClaw2 = 3;

  /// The last shop created, or nullptr once it is gone.
  static ShopsManager* instance() { return LastCreatedWins<ShopsManager>::Get(); }
  /// Number of the selected claw, 1 to 6, set on selection (0 before any in this run).
  static int& carclaw() { return carclaw_.Get(); }
  /// A video started for coins is pending.
  static bool& RewardForCoins() { return reward_for_coins_.Get(); }
  /// A video started toward claw 2 is pending.
  static bool& RewardForCount() { return reward_for_count_.Get(); }
  /// Videos completed toward claw 2; 3 unlocks it.
  static int& CountForAd() { return count_for_ad_.Get(); }

  // Wired by the scene.
  /// Price labels: entry 0 belongs to claw 2 (no price), entries 1 to 4 to claws 3 to 6 and
  /// hold the coin price as a decimal number.
  std::vector<engine::Handle<engine::Text>> prices;
  /// Lock buttons of claws 2 to 6 (entry 0 is claw 2); a lock is hidden once unlocked.
  std::vector<engine::Handle<engine::Button>> parentimage;
  engine::Handle<Document> document_;
  /// The coin balance.
  engine::Handle<engine::Text> coinstext;
  /// Message panel shown for two seconds, and its two messages.
  engine::Handle<engine::GameObject> DialoguePanel;
  engine::Handle<engine::GameObject> NoInternetText;
  engine::Handle<engine::GameObject> AdNotReadyText;
  /// Select buttons of claws 1 to 6 (entry 0 is claw 1).
  std::vector<engine::Handle<engine::Button>> SelectButton;
  std::shared_ptr<engine::Sprite> selectsprite;
  std::shared_ptr<engine::Sprite> selectedsprite;
  /// Shows the count of videos toward claw 2 ("1" or "2").
  engine::Handle<engine::Text> CountText;
  /// The button that counts videos toward claw 2.
  engine::Handle<engine::GameObject> WatchAdCountbtn;
  /// A third message of the panel: why a locked claw cannot be selected, and how to get it.
  engine::Handle<engine::Text> LockedText;

  /// Selects claw "claw1" … "claw6": saves "Currentclaw" and marks its select button. Any
  /// other name does nothing.
  void CarSelection(const std::string& clawname);
  /// The press of a lock button, "Lockedclaw2" … "Lockedclaw6": reports it to analytics, then
  /// watches a video toward claw 2 or buys claws 3 to 6 when the balance exceeds the price.
  void Clawbuying(const std::string& claw);
  /// Starts a rewarded video for 1000 coins, or shows why it cannot.
  void OnClickWatchAdCoinsbtn();
  /// Reward of a completed video for coins: +1000 coins.
  void GetRewardedCoins();
  /// Reward of a completed video toward claw 2, after CountForAd was raised.
  void CountAfterReward();
  /// Whether claw 1 … 6 is unlocked (claw 1 always is).
  static bool IsUnlocked(int claw);
  /// The press of a locked claw's select button: the message panel tells the price (claws 3
  /// to 6) or the videos still to watch (claw 2), rather than the press doing nothing.
  void ExplainLock(int claw);

  /// Shop creation: records the instance, shows the balance, the locks, the selection and
  /// the video count.
  void Awake() override;

 private:
  /// Whether a rewarded video can be shown; if not, shows the matching message.
  bool CanWatchVideo();
  void ShowMessage(const engine::Handle<engine::GameObject>& message);
  engine::Routine PanelCall();
  void MarkSelected(int index);
  void ShowCoins(int balance);

  static inline PerRun<int> carclaw_{0};
  static inline PerRun<bool> reward_for_coins_{false};
  static inline PerRun<bool> reward_for_count_{false};
  static inline PerRun<int> count_for_ad_{0};
};

}  // namespace game
