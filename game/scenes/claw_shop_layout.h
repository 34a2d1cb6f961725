#pragma once

#include <string>

#include "engine/scene.h"

namespace game {

/// Paths of the claw shop's objects in the root scene, for tests and autoplay scripts. The
/// shop's component stands on an object of its own that is always active (the video-ad
/// manager finds it whenever the menu shows); only its panel, over the main menu, opens and
/// closes.
struct ClawShopPaths {
  static constexpr const char* kShop = "ClawShop";
  static constexpr const char* kMenuButton = "MainMenu/Buttons/ClawShopButton";
  static constexpr const char* kPanel = "MainMenu/ClawShopPanel";
  static constexpr const char* kCoins = "MainMenu/ClawShopPanel/Card/Coins/Balance";
  static constexpr const char* kClose = "MainMenu/ClawShopPanel/Card/Close";
  static constexpr const char* kWatchForCoins = "MainMenu/ClawShopPanel/Card/WatchForCoins";
  static constexpr const char* kWatchCount = "MainMenu/ClawShopPanel/Card/WatchCount";
  static constexpr const char* kCount = "MainMenu/ClawShopPanel/Card/WatchCount/Count";
  static constexpr const char* kDialogue = "MainMenu/ClawShopPanel/Card/Dialogue";
  static constexpr const char* kNoInternet = "MainMenu/ClawShopPanel/Card/Dialogue/NoInternet";
  static constexpr const char* kAdNotReady = "MainMenu/ClawShopPanel/Card/Dialogue/AdNotReady";
  static constexpr const char* kLocked = "MainMenu/ClawShopPanel/Card/Dialogue/Locked";

  /// The tile of claw 1 … 6.
  static std::string Tile(int claw) {
    return std::string("MainMenu/ClawShopPanel/Card/Claw") + std::to_string(claw);
  }
  /// Its select button.
  static std::string Select(int claw) { return Tile(claw) + "/Select"; }
  /// Its lock button (claws 2 to 6), hidden once the claw is unlocked.
  static std::string Lock(int claw) { return Tile(claw) + "/Lock"; }
  /// The price label on the lock (claw 2 shows the videos it takes).
  static std::string Price(int claw) { return Lock(claw) + "/Price"; }
};

/// The coin prices of claws 3 to 6, as their price labels show them. A level pays one to five
/// thousand coins (its final total) and a video 1000, so the first bought claw comes after a
/// level or two, and each next one costs about one and a half times the last: the best claw
/// (15000) is the reward of a long run of five to ten levels, never out of reach.
inline constexpr int kClawPrices[] = {3000, 6000, 10000, 15000};

/// Builds the claw shop: the shop's component with its panel under the main menu (built by
/// BuildMenus, which must run first) and the menu's "CLAW SHOP" button that opens it.
void BuildClawShop(engine::Scene& scene);

}  // namespace game
