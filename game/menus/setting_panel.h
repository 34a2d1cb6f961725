#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/render/sprite.h"
#include "engine/routine.h"
#include "engine/ui/button.h"
#include "game/core/game_script.h"
#include "game/core/per_run.h"
#include "game/data/document.h"

namespace game {

/// The settings panel of the main menu: a music switch, a vibration switch and a close button.
/// It slides in and out over the menu (its object stays active throughout). Music is kept in
/// the user settings, vibration in the "vibration" and "soundoff" preference keys.
class SettingPanel : public GameScript {
 public:
  /// Seconds the panel takes to slide fully in or out (game time).
  static constexpr float kSlideSeconds = 0.25f;

  /// The panel created last, or nullptr.
  static SettingPanel* instance();
  /// The vibration switch's state; true until a panel reads the stored setting.
  static inline PerRun<bool> isvibrationon{true};

  // --- Scene wiring -------------------------------------------------------------------------
  void set_btn_music(engine::Button* button) { btn_music_ = button; }
  void set_btn_sound(engine::Button* button) { btn_sound_ = button; }
  void set_btn_close(engine::Button* button) { btn_close_ = button; }
  void set_music_images(std::shared_ptr<engine::Sprite> enable,
                        std::shared_ptr<engine::Sprite> disable);
  void set_sound_images(std::shared_ptr<engine::Sprite> enable,
                        std::shared_ptr<engine::Sprite> disable);
  /// Where the panel's rectangle stands (anchored position) when shown and when hidden.
  void set_slide_positions(engine::Vec2 shown, engine::Vec2 hidden);

  // --- Properties ---------------------------------------------------------------------------
  bool Visible() const { return visible_; }
  /// Sets the animator's "In" and slides the panel in (true) or out (false).
  void SetVisible(bool v);
  /// The document's music setting; writing stores it at once and updates the switch's look.
  bool music_enable_() const;
  void Setmusic_enable_(bool v);

  // --- Scene-bound handlers -----------------------------------------------------------------
  /// Flips vibration: the switch's look, then "vibration", the flag, then "soundoff". Raises
  /// nothing, so it makes no click.
  void onclickvibrationbtn();

  // --- Engine hooks -------------------------------------------------------------------------
  void Awake() override;
  /// A panel hidden or shown while its menu was off (which stops the slide) stands where it
  /// belongs when the menu comes back.
  void OnEnable() override;
  void DumpState(nlohmann::ordered_json& out) const override;

 private:
  void SetFocusable(bool v);
  void OnMusic();
  void OnClose();
  void SetButtonLook(engine::Button* button, const std::shared_ptr<engine::Sprite>& sprite);
  engine::Routine Slide(engine::Vec2 target);
  void PlaceAt(engine::Vec2 position);

  engine::Handle<engine::Animator> animator_;
  engine::Handle<engine::Button> btn_music_;
  engine::Handle<engine::Button> btn_sound_;
  engine::Handle<engine::Button> btn_close_;
  std::shared_ptr<engine::Sprite> music_enable_image_;
  std::shared_ptr<engine::Sprite> music_disable_image_;
  std::shared_ptr<engine::Sprite> sound_enable_image_;
  std::shared_ptr<engine::Sprite> sound_disable_image_;
  engine::Handle<Document> document_;
  bool visible_ = false;

  engine::Vec2 shown_position_;
  engine::Vec2 hidden_position_;
  engine::RoutineId slide_ = 0;
};

}  // namespace game
