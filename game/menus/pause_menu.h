#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/handle.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "game/core/game_script.h"
#include "game/data/document.h"

namespace game {

/// The root scene's pause menu, shown by the UI manager while the game is paused: resume, quit,
/// back to the main menu, music and sound switches, and a language button that cannot be
/// pressed. It acts by raising button events on the global channel, through the document's
/// settings and through the sound manager.
class PauseMenu : public GameScript {
 public:
  // --- Scene wiring -------------------------------------------------------------------------
  engine::Handle<engine::Button> ResumeButton;
  engine::Handle<engine::Button> QuitButton;
  engine::Handle<engine::Button> MenuButton;
  engine::Handle<engine::Button> MusicButton;
  engine::Handle<engine::Button> SoundButton;
  engine::Handle<engine::Button> LanguageButton;
  void set_music_images(std::shared_ptr<engine::Sprite> enable,
                        std::shared_ptr<engine::Sprite> disable);
  void set_sound_images(std::shared_ptr<engine::Sprite> enable,
                        std::shared_ptr<engine::Sprite> disable);
  /// Authored for a language switch the game does not have; never shown.
  void set_language_images(std::shared_ptr<engine::Sprite> en, std::shared_ptr<engine::Sprite> vi);

  // --- Properties ---------------------------------------------------------------------------
  /// The document's settings; writing one stores the user settings at once and updates the
  /// button's image.
  bool music_enable_() const;
  void Setmusic_enable_(bool v);
  bool sound_enable_() const;
  void Setsound_enable_(bool v);

  // --- Engine hooks -------------------------------------------------------------------------
  /// Takes the global channel and the document, shows both settings (storing them back), and
  /// binds the buttons; the language button is made not pressable.
  void Awake() override;
  /// Each time the menu shows, the switches show the settings as they are now: music may
  /// have been switched in the main menu's settings since the menu was last shown.
  void OnEnable() override;

 private:
  void OnMusic();
  void OnSound();
  void Raise(const char* name);
  void ShowSettings();
  static void SetLook(engine::Button* button, const std::shared_ptr<engine::Sprite>& sprite);

  std::shared_ptr<engine::Sprite> music_enable_image_;
  std::shared_ptr<engine::Sprite> music_disable_image_;
  std::shared_ptr<engine::Sprite> sound_enable_image_;
  std::shared_ptr<engine::Sprite> sound_disable_image_;
  std::shared_ptr<engine::Sprite> language_en_image_;
  std::shared_ptr<engine::Sprite> language_vi_image_;
  engine::Handle<Document> document_;
};

}  // namespace game
