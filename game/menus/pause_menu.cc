/*
 * Wires the pause menu's buttons and keeps the music and sound pictures in step with the document.
 * Resume, quit and menu presses only raise a named event and leave the acting to its listeners.
 * Music and sound presses also go through a setter, which writes the document and swaps the
 * picture in one step. The document is taken on waking, and until then both settings read as off.
 * Each later showing redraws the pictures without storing anything.
 */
#include "game/menus/pause_menu.h"

#include <memory>
#include <utility>

#include "engine/ui/image.h"
#include "game/core/event_names.h"
#include "game/shell/sound_manager.h"

namespace game {

// Only stores the pictures. The button takes one at the next Setmusic_enable_ or ShowSettings, so
// set them before the menu wakes; otherwise the button keeps its own picture until then.
void PauseMenu::set_music_images(std::shared_ptr<engine::Sprite> enable,
                                 std::shared_ptr<engine::Sprite> disable) {
  music_enable_image_ = std::move(enable);
  music_disable_image_ = std::move(disable);
}

void PauseMenu::set_sound_images(std::shared_ptr<engine::Sprite> enable,
                                 std::shared_ptr<engine::Sprite> disable) {
  sound_enable_image_ = std::move(enable);
  sound_disable_image_ = std::move(disable);
}

void PauseMenu::set_language_images(std::shared_ptr<engine::Sprite> en,
                                    std::shared_ptr<engine::Sprite> vi) {
  language_en_image_ = std::move(en);
  language_vi_image_ = std::move(vi);
}

void PauseMenu::Awake() {
  RegisterGameEventController();
  document_ = Document::Instance();
  // Writing each setting back to itself is a way to set the button's picture through the setter.
  // With no document the getters give false, so both buttons get their disabled pictures.
  Setmusic_enable_(music_enable_());
  Setsound_enable_(sound_enable_());
  if (engine::Button* button = ResumeButton.Get()) {
    button->onClick().AddListener([this] { Raise(EventNames::RESUME); });
  }
  if (engine::Button* button = QuitButton.Get()) {
    button->onClick().AddListener([this] { Raise(EventNames::QUIT); });
  }
  if (engine::Button* button = MenuButton.Get()) {
    button->onClick().AddListener([this] { Raise(EventNames::SHOW_MENU); });
  }
  if (engine::Button* button = MusicButton.Get()) {
    button->onClick().AddListener([this] { OnMusic(); });
  }
  if (engine::Button* button = SoundButton.Get()) {
    button->onClick().AddListener([this] { OnSound(); });
  }
  if (engine::Button* button = LanguageButton.Get()) {
    // The listener is bound all the same, so making the button interactable is all it takes for
    // presses to raise the event.
    button->SetInteractable(false);
    button->onClick().AddListener([this] { Raise(EventNames::LANGUAGE_SETTING_CHANGED); });
  }
}

void PauseMenu::OnEnable() { ShowSettings(); }

// --- Properties -----------------------------------------------------------------------------

bool PauseMenu::music_enable_() const {
  const Document* document = document_.Get();
  return document != nullptr && document->MusicEnable();
}

void PauseMenu::Setmusic_enable_(bool v) {
  if (Document* document = document_.Get()) document->SetMusicEnable(v);
  SetLook(MusicButton.Get(), v ? music_enable_image_ : music_disable_image_);
}

bool PauseMenu::sound_enable_() const {
  // A missing document reads as sound off, which spares callers a check of their own.
  const Document* document = document_.Get();
  return document != nullptr && document->SoundEnable();
}

void PauseMenu::Setsound_enable_(bool v) {
  if (Document* document = document_.Get()) document->SetSoundEnable(v);
  SetLook(SoundButton.Get(), v ? sound_enable_image_ : sound_disable_image_);
}

// --- Presses --------------------------------------------------------------------------------

void PauseMenu::Raise(const char* name) { BroadcastEvent(std::make_shared<ButtonEventArgs>(name)); }

void PauseMenu::OnMusic() {
  // Unlike in OnSound, the setting changes before the event is raised, so a listener that reads
  // the document finds the new value.
  Setmusic_enable_(!music_enable_());
  Raise(EventNames::MUSIC_SETTING_CHANGED);
  SoundManager* sound = SoundManager::Instance();
  if (sound == nullptr) return;
  // Reads the setting back from the document instead of keeping the flipped value, so the
  // background music follows what is really stored.
  if (music_enable_()) {
    sound->ResumeBackground();
  } else {
    sound->PauseBackground();
  }
}

void PauseMenu::OnSound() {
  // The event goes first, so its click follows the setting as it was: switching sound off
  // clicks, switching it on does not.
  Raise(EventNames::SOUND_SETTING_CHANGED);
  Setsound_enable_(!sound_enable_());
}

// Changes the pictures only. The setters would also write the settings back to the document each
// time the menu shows.
void PauseMenu::ShowSettings() {
  SetLook(MusicButton.Get(), music_enable_() ? music_enable_image_ : music_disable_image_);
  SetLook(SoundButton.Get(), sound_enable_() ? sound_enable_image_ : sound_disable_image_);
}

void PauseMenu::SetLook(engine::Button* button, const std::shared_ptr<engine::Sprite>& sprite) {
  // A button that is not wired, or a picture that was never set, is skipped, and the button keeps
  // the look it has.
  if (button == nullptr || sprite == nullptr) return;
  // The button's own picture: its target graphic is found only when the button wakes, which
  // may come after this panel's creation.
  if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->SetSprite(sprite);
}

}  // namespace game
