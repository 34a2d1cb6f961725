#pragma once

namespace game {

/// Names of the game's events. ATTACK holds "Attach" (the name the victims raise).
struct EventNames {
  static constexpr const char* PLAY_AUDIO = "PlayAudio";
  static constexpr const char* STATE_CHANGED = "StateChanged";
  static constexpr const char* LOAD_SCENE = "LoadScene";
  static constexpr const char* QUIT = "Quit";
  static constexpr const char* RESUME = "Resume";
  static constexpr const char* CONTINUE = "Continue";
  static constexpr const char* NEWGAME = "NewGame";
  static constexpr const char* STARTUP_SUCCESS = "StartupSuccess";
  static constexpr const char* ATTACK = "Attach";
  static constexpr const char* HOOK_AREA_TOUCH = "HookTouch";
  static constexpr const char* PULL_SUCCESS = "PullSuccess";
  static constexpr const char* SHOW_MENU = "ShowMenu";
  static constexpr const char* RETRY_LEVEL = "RetryLevel";
  static constexpr const char* USE_ITEM_PICKUP = "UseItemPickup";
  static constexpr const char* MUSIC_SETTING_CHANGED = "MusicSettingChanged";
  static constexpr const char* SOUND_SETTING_CHANGED = "SoundSettingChanged";
  static constexpr const char* LANGUAGE_SETTING_CHANGED = "LanguageSettingChanged";
  static constexpr const char* BUY_ITEM = "BuyItem";
};

/// The game scenes loaded on top of the root scene.
struct SceneNames {
  static constexpr const char* MAIN = "Main";
  static constexpr const char* SHOP = "Shop";
};

}  // namespace game
