#pragma once

namespace game {

/// Every key the game reads or writes in the preference store; no other key is used, but for
/// the copies of unreadable records (kUnreadableSuffix).
/// Integers are 32-bit; the *Absent constants are what a read gives for a key never written.
struct PrefKeys {
  /// Text: JSON of UserSettings. Absent: empty, the record keeps its authored values.
  static constexpr const char* kUserSettings = "UserSettings";
  /// Text: JSON of OperationData. Absent: empty, the record keeps its authored values.
  static constexpr const char* kOperationSettings = "OperationSettings";
  /// A record text that could not be read whole at start-up is kept, unchanged, under its key
  /// plus this plus 1, 2, … (the first free number) before anything can overwrite it; the
  /// game never reads these back; they are there to be looked at or repaired.
  static constexpr const char* kUnreadableSuffix = ".unreadable-";
  /// Integer: coin balance.
  static constexpr const char* kCoins = "Coins";
  static constexpr int kCoinsAbsent = 0;
  /// Integer 0..5: selected claw, 0 for "claw1" up to 5 for "claw6".
  static constexpr const char* kCurrentClaw = "Currentclaw";
  static constexpr int kCurrentClawAbsent = 0;
  /// Texts: "unlocked" once that claw is unlocked; anything else (absent: empty) is locked.
  static constexpr const char* kLockedClaw[] = {"lockedclaw2", "lockedclaw3", "lockedclaw4",
                                                "lockedclaw5", "lockedclaw6"};
  static constexpr const char* kUnlocked = "unlocked";
  /// Integer: rewarded videos completed toward claw 2 (only 1 and 2 are stored).
  static constexpr const char* kCountForAd = "countforad";
  static constexpr int kCountForAdAbsent = 0;
  /// Integer: 0 the device vibrates when the claw reels in, 1 it does not.
  static constexpr const char* kVibration = "vibration";
  static constexpr int kVibrationAbsent = 0;
  /// Integer, written with "vibration": 1 the settings button shows "off", else "on".
  static constexpr const char* kSoundOff = "soundoff";
  static constexpr int kSoundOffAbsent = 0;
  /// Integer: 0 until the player first touches the play area (the first-time hint shows).
  static constexpr const char* kFirstTimeImage = "firstimeimage";
  static constexpr int kFirstTimeImageAbsent = 0;
  /// Text, desktop only: JSON {"width","height","fullscreen"} of the game's window, written by
  /// the window runner when the player resizes the window or toggles full screen. Absent: a
  /// 1280x720 window.
  static constexpr const char* kWindow = "Window";
};

}  // namespace game
