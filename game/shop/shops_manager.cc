/*
 * Runs the claw shop on top of the preference store: Awake shows the saved balance, locks,
 * selection and video count, and the button handlers then update store and widgets together. A
 * lock press either spends coins or, for claw 2, starts a rewarded video once CanWatchVideo
 * agrees. Starting a video only raises a pending flag; the coins or the progress arrive later
 * through GetRewardedCoins or CountAfterReward, which lower it again. Refusals and lock
 * explanations share one message panel that a timed routine hides.
 */
#include "game/shop/shops_manager.h"

#include <charconv>
#include <string>

#include "engine/device.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/custom_events.h"
#include "game/ads/video_ad_manager.h"
#include "game/data/document.h"
#include "game/data/pref_keys.h"
#include "game/shop/coins.h"

namespace game {
namespace {

constexpr float kMessageSeconds = 2;

// Claw N from "<prefix>N" with N in 1..6, else 0.
int ClawNumber(const std::string& name, const std::string& prefix) {
  // The length test leaves exactly one character after the prefix, so "claw3" gives 3, while
  // "claw", "claw12" and "claw7" give 0. Letter case counts.
  if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return 0;
  const char digit = name.back();
  return digit >= '1' && digit <= '6' ? digit - '0' : 0;
}

template <typename T>
T* At(const std::vector<engine::Handle<T>>& list, int index) {
  // An index outside the list gives nullptr, so one null test at the call also covers a list wired
  // shorter than expected.
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// A price label's text as a whole decimal number, or nothing.
bool ParsePrice(const engine::Text* label, int* price) {
  if (label == nullptr) return false;
  const std::string& text = label->text();
  // Parsing must consume the whole text: "1500" passes, but "1,500" stops at the comma and is
  // refused, as is a number too large for int. A refused text may still have written to the price,
  // so use it only after a true result.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *price);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

bool ShopsManager::IsUnlocked(int claw) {
  if (claw == 1) return true;
  // The range test guards the index below: claws 2 to 6 map to entries 0 to 4, so claw 4 reads
  // entry 2. Stored text other than kUnlocked counts as locked.
  if (claw < 2 || claw > 6) return false;
  return engine::Prefs::GetString(PrefKeys::kLockedClaw[claw - 2]) == PrefKeys::kUnlocked;
}

void ShopsManager::Awake() {
  LastCreatedWins<ShopsManager>::Record(this);
  document_ = Document::Instance();

  const int balance = StoredCoins();
  engine::Log::Info(std::to_string(balance));
  ShowCoins(balance);

  for (int claw = 2; claw <= 6; ++claw) {
    if (!IsUnlocked(claw)) continue;
    if (engine::Button* lock = At(parentimage, claw - 2)) lock->gameObject().SetActive(false);
  }

  // The store counts claws from 0 while names and carclaw count from 1, so claw 3 is saved as 2. A
  // value outside 0 to 5 marks no button.
  const int current = engine::Prefs::GetInt(PrefKeys::kCurrentClaw, PrefKeys::kCurrentClawAbsent);
  if (current >= 0 && current <= 5) MarkSelected(current);

  const int count = engine::Prefs::GetInt(PrefKeys::kCountForAd, PrefKeys::kCountForAdAbsent);
  // Only unfinished progress is taken up from the store; with another value the counter keeps what
  // this run has already given it.
  if (count == 1 || count == 2) {
    CountForAd() = count;
    if (CountText) CountText->SetText(std::to_string(count));
  }
}

void ShopsManager::CarSelection(const std::string& clawname) {
  const int claw = ClawNumber(clawname, "claw");
  if (claw == 0) return;
  carclaw() = claw;
  engine::Prefs::SetInt(PrefKeys::kCurrentClaw, claw - 1);
  MarkSelected(claw - 1);
}

void ShopsManager::Clawbuying(const std::string& claw) {
  const int balance = StoredCoins();
  if (CustomEvents* events = CustomEvents::Instance()) events->ReportPurchaseWithCoin(claw);
  const int number = ClawNumber(claw, "Lockedclaw");
  // Turns away unknown names and claw 1, which has no lock, and keeps the index number - 2 from
  // going negative further down.
  if (number < 2) return;
  if (number == 2) {
    // A true answer also guarantees that VideoAdManager::Instance() is not null, which the next
    // call relies on.
    if (!CanWatchVideo()) return;
    VideoAdManager::Instance()->ShowRewardedVideoAd(nullptr);
    RewardForCount() = true;
    return;
  }
  int price = 0;
  // The label is the source of the price, so the player pays what is displayed. A missing or
  // non-numeric label ends the purchase before anything changes.
  if (!ParsePrice(At(prices, number - 2), &price)) return;
  // A purchase needs more coins than the price: a balance equal to it is refused.
  if (static_cast<long long>(balance) - price < 1) return;
  if (engine::Button* lock = At(parentimage, number - 2)) lock->gameObject().SetActive(false);
  // With 1501 coins and a price of 1500 this stores 1, the smallest balance a purchase can leave.
  StoreCoins(static_cast<long long>(balance) - price);
  ShowCoins(StoredCoins());
  engine::Prefs::SetString(PrefKeys::kLockedClaw[number - 2], PrefKeys::kUnlocked);
}

void ShopsManager::OnClickWatchAdCoinsbtn() {
  if (!CanWatchVideo()) return;
  VideoAdManager::Instance()->ShowRewardedVideoAd(nullptr);
  RewardForCoins() = true;
}

bool ShopsManager::CanWatchVideo() {
  // The network is checked first, so an offline player is told about the connection rather than
  // about a missing video.
  if (!engine::Device::NetworkReachable()) {
    ShowMessage(NoInternetText);
    return false;
  }
  VideoAdManager* videos = VideoAdManager::Instance();
  if (videos == nullptr || !videos->RewardedAvailable()) {
    ShowMessage(AdNotReadyText);
    return false;
  }
  return true;
}

void ShopsManager::ExplainLock(int claw) {
  if (claw < 2 || claw > 6 || IsUnlocked(claw) || !LockedText) return;
  std::string words;
  int price = 0;
  if (claw == 2) {
    // After one completed video this gives 2 and the plural wording; after two it gives 1 and the
    // singular.
    const int left = kVideosForClaw2 - CountForAd();
    words = "Claw 2 is a gift: watch " + std::to_string(left) +
            (left == 1 ? " more video" : " more videos") + " to unlock it.";
  } else if (ParsePrice(At(prices, claw - 2), &price)) {
    words = "Claw " + std::to_string(claw) + " costs " + std::to_string(price) +
            " coins. Tap its lock to buy it once you have more than that.";
  } else {
    // Reached for claws 3 to 6 when the price label is missing or not a number, so the press still
    // gets an answer.
    words = "Claw " + std::to_string(claw) + " is locked.";
  }
  LockedText->SetText(words);
  ShowMessage(engine::Handle<engine::GameObject>(&LockedText->gameObject()));
}

void ShopsManager::ShowMessage(const engine::Handle<engine::GameObject>& message) {
  // One message at a time: a press while another shows replaces it.
  SetActive(NoInternetText, false);
  SetActive(AdNotReadyText, false);
  if (LockedText) LockedText->gameObject().SetActive(false);
  SetActive(DialoguePanel, true);
  SetActive(message, true);
  if (gameObject().activeInHierarchy()) StartRoutine(PanelCall());
}

engine::Routine ShopsManager::PanelCall() {
  co_await engine::WaitForSeconds(kMessageSeconds);
  // The routine isn't told which message it was started for, so it hides all three along with the
  // panel.
  SetActive(DialoguePanel, false);
  SetActive(NoInternetText, false);
  SetActive(AdNotReadyText, false);
  if (LockedText) LockedText->gameObject().SetActive(false);
}

void ShopsManager::GetRewardedCoins() {
  ShowCoins(AddCoins(kCoinsPerVideo));
  RewardForCoins() = false;
}

void ShopsManager::CountAfterReward() {
  RewardForCount() = false;
  // The counter has been raised before this call, so 1 means the first video is done. Counts 1 and
  // 2 are saved for Awake to resume; the third writes the unlock that IsUnlocked reads.
  switch (CountForAd()) {
    case 1:
    case 2:
      if (CountText) CountText->SetText(std::to_string(CountForAd()));
      engine::Prefs::SetInt(PrefKeys::kCountForAd, CountForAd());
      break;
    case kVideosForClaw2:
      SetActive(WatchAdCountbtn, false);
      if (engine::Button* lock = At(parentimage, 0)) lock->gameObject().SetActive(false);
      engine::Prefs::SetString(PrefKeys::kLockedClaw[0], PrefKeys::kUnlocked);
      break;
    default:
      break;
  }
}

void ShopsManager::MarkSelected(int index) {
  // Repainting the whole row clears the earlier selection without having to remember which button
  // it was.
  for (int i = 0; i < static_cast<int>(SelectButton.size()); ++i) {
    engine::Button* button = SelectButton[i].Get();
    if (button == nullptr) continue;
    if (auto* image = button->gameObject().GetComponent<engine::Image>()) {
      image->SetSprite(i == index ? selectedsprite : selectsprite);
    }
  }
}

void ShopsManager::ShowCoins(int balance) {
  if (coinstext) coinstext->SetText(std::to_string(balance));
}

}  // namespace game
