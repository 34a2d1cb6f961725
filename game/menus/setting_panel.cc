/*
 * Runs a panel that slides between two anchored positions, with visible_ recording which of them
 * it belongs at. SetVisible changes that flag, the focus, the animator and the slide together, and
 * OnEnable places the panel by the flag after its object was off. Music presses go through the
 * document and the sound manager, while vibration presses go to the preferences and to a flag that
 * all panels share. Closing hides the panel and then tells listeners on its local channel.
 */
#include "game/menus/setting_panel.h"

#include <algorithm>
#include <memory>

#include "engine/prefs.h"
#include "engine/time.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/static_instance.h"
#include "game/data/pref_keys.h"
#include "game/menus/menu_event_names.h"
#include "game/shell/sound_manager.h"

namespace game {

SettingPanel* SettingPanel::instance() { return LastCreatedWins<SettingPanel>::Get(); }

void SettingPanel::set_music_images(std::shared_ptr<engine::Sprite> enable,
                                    std::shared_ptr<engine::Sprite> disable) {
  music_enable_image_ = std::move(enable);
  music_disable_image_ = std::move(disable);
}

void SettingPanel::set_sound_images(std::shared_ptr<engine::Sprite> enable,
                                    std::shared_ptr<engine::Sprite> disable) {
  sound_enable_image_ = std::move(enable);
  sound_disable_image_ = std::move(disable);
}

// Stores the positions without moving the panel. Call it before the panel wakes, because Awake
// places the panel at the hidden one.
void SettingPanel::set_slide_positions(engine::Vec2 shown, engine::Vec2 hidden) {
  shown_position_ = shown;
  hidden_position_ = hidden;
}

void SettingPanel::Awake() {
  LastCreatedWins<SettingPanel>::Record(this);
  visible_ = false;
  document_ = Document::Instance();
  RegisterGameEventController();
  animator_ = gameObject().GetComponent<engine::Animator>();
  // Stores the same value again just to give the switch its picture. With no document the switch
  // keeps the picture it has.
  if (const Document* document = document_.Get()) Setmusic_enable_(document->MusicEnable());
  if (engine::Button* button = btn_music_.Get()) {
    button->onClick().AddListener([this] { OnMusic(); });
  }
  if (engine::Button* button = btn_close_.Get()) {
    button->onClick().AddListener([this] { OnClose(); });
  }
  // Exactly 1 means off; any other stored number, 0 included, starts the switch as on.
  if (engine::Prefs::GetInt(PrefKeys::kSoundOff, PrefKeys::kSoundOffAbsent) == 1) {
    SetButtonLook(btn_sound_.Get(), sound_disable_image_);
    isvibrationon.Get() = false;
  } else {
    SetButtonLook(btn_sound_.Get(), sound_enable_image_);
    isvibrationon.Get() = true;
  }
  // Position and focus are set directly to match visible_ being false, so the panel starts hidden
  // without a slide.
  PlaceAt(hidden_position_);
  SetFocusable(false);
}

// The panel stays active while hidden, below the screen: its keys' focus goes with Visible.
void SettingPanel::SetFocusable(bool v) {
  if (auto* group = gameObject().GetComponent<engine::FocusGroup>()) group->set_enabled(v);
}

void SettingPanel::OnEnable() { PlaceAt(visible_ ? shown_position_ : hidden_position_); }

// --- Properties -----------------------------------------------------------------------------

void SettingPanel::SetVisible(bool v) {
  visible_ = v;
  SetFocusable(v);
  if (engine::Animator* animator = animator_.Get()) animator->SetBool("In", v);
  // The running slide has to stop first, or two routines would write the same position in each
  // frame. A slide_ of 0 means that no slide is running.
  StopRoutine(slide_);
  slide_ = 0;
  const engine::Vec2 target = v ? shown_position_ : hidden_position_;
  // With the object or a parent inactive, the panel goes straight to its target instead of
  // sliding.
  if (gameObject().activeInHierarchy()) {
    slide_ = StartRoutine(Slide(target));
  } else {
    PlaceAt(target);
  }
}

bool SettingPanel::music_enable_() const {
  const Document* document = document_.Get();
  return document != nullptr && document->MusicEnable();
}

void SettingPanel::Setmusic_enable_(bool v) {
  if (Document* document = document_.Get()) document->SetMusicEnable(v);
  SetButtonLook(btn_music_.Get(), v ? music_enable_image_ : music_disable_image_);
}

// --- Presses --------------------------------------------------------------------------------

void SettingPanel::OnMusic() {
  BroadcastEvent(std::make_shared<ButtonEventArgs>(""));
  Setmusic_enable_(!music_enable_());
  SoundManager* sound = SoundManager::Instance();
  if (sound == nullptr) return;
  // Asks the document again after the flip, so with no document the music counts as off and is
  // paused.
  if (music_enable_()) {
    sound->ResumeBackground();
  } else {
    sound->PauseBackground();
  }
}

void SettingPanel::OnClose() {
  // The main menu answers the close event by calling SetVisible(false) again. That replaces the
  // slide begun here with one to the same target, from wherever the panel then stands.
  SetVisible(false);
  NotifyEvent(std::make_shared<ButtonEventArgs>(MenuEventNames::CLOSE_SETTING));
}

void SettingPanel::onclickvibrationbtn() {
  const bool turning_off = isvibrationon.Get();
  // The stored number is 1 for off. With vibration on, a press stores 1 under both keys and clears
  // the flag, and the next panel to wake reads the 1 under kSoundOff and starts as off.
  const int stored = turning_off ? 1 : 0;
  SetButtonLook(btn_sound_.Get(), turning_off ? sound_disable_image_ : sound_enable_image_);
  engine::Prefs::SetInt(PrefKeys::kVibration, stored);
  isvibrationon.Get() = !turning_off;
  engine::Prefs::SetInt(PrefKeys::kSoundOff, stored);
}

void SettingPanel::SetButtonLook(engine::Button* button,
                                 const std::shared_ptr<engine::Sprite>& sprite) {
  if (button == nullptr || sprite == nullptr) return;
  // The button's own picture: its target graphic is found only when the button wakes, which
  // may come after this panel's creation.
  if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->SetSprite(sprite);
}

// --- Slide ----------------------------------------------------------------------------------

void SettingPanel::PlaceAt(engine::Vec2 position) {
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
    rect->SetAnchoredPosition(position);
  }
}

engine::Routine SettingPanel::Slide(engine::Vec2 target) {
  auto* rect = gameObject().GetComponent<engine::RectTransform>();
  if (rect == nullptr) co_return;
  // Starts from where the panel stands now, so one closed halfway in turns back without a jump,
  // though the way back still takes the full kSlideSeconds.
  const engine::Vec2 from = rect->anchoredPosition();
  float elapsed = 0;
  while (elapsed < kSlideSeconds) {
    co_await engine::NextFrame{};
    elapsed += engine::Time::DeltaTime();
    // Ease out: fast at first, settling gently into place.
    const float t = std::min(elapsed / kSlideSeconds, 1.0f);
    // Halfway through the time, at 0.125 of 0.25 seconds, t is 0.5 and eased is 1 - 0.125 = 0.875,
    // so seven eighths of the way is done. Since t is capped at 1, a long last frame ends at the
    // target and not beyond it.
    const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
    rect->SetAnchoredPosition(
        {from.x + (target.x - from.x) * eased, from.y + (target.y - from.y) * eased});
  }
  // Clears the id of the finished slide, so the next SetVisible does not try to stop a routine
  // that has ended.
  slide_ = 0;
}

void SettingPanel::DumpState(nlohmann::ordered_json& out) const {
  out["visible"] = visible_;
  out["isvibrationon"] = isvibrationon.Get();
}

}  // namespace game
