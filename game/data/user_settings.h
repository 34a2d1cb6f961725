#pragma once

namespace game {

/// The user-settings record, saved as JSON under "UserSettings". The initialisers are the
/// authored defaults a fresh installation starts with: music and click sound on.
struct UserSettings {
  bool MusicEnable = true;
  bool SoundEnable = true;

  template <typename V>
  void Fields(V& v) {
    v("MusicEnable", MusicEnable);
    v("SoundEnable", SoundEnable);
  }
};

}  // namespace game
