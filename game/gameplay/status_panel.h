#pragma once

#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/text.h"

namespace game {

/// The heads-up display of a level: remaining seconds, score so far, target score and level
/// number. The level controller writes the numbers; the panel only formats them and turns the
/// time label red once ten seconds or less are left.
class StatusPanel : public engine::Behaviour {
 public:
  void SetTimeCounter(int value);
  void SetLevel(int value);
  void SetScore(int value);
  void SetTargetScore(int value);

  void set_txt_time_count(engine::Text* label) { txt_time_count_ = label; }
  void set_txt_score(engine::Text* label) { txt_score_ = label; }
  void set_txt_target_score(engine::Text* label) { txt_target_score_ = label; }
  void set_txt_level(engine::Text* label) { txt_level_ = label; }

  /// The warning runs after every Update, so a countdown written during this frame's
  /// updates is coloured before the frame is drawn, whatever the order of the updates.
  void LateUpdate() override;

 private:
  static void Write(const engine::Handle<engine::Text>& label, std::string text);

  engine::Handle<engine::Text> txt_time_count_;
  engine::Handle<engine::Text> txt_score_;
  engine::Handle<engine::Text> txt_target_score_;
  engine::Handle<engine::Text> txt_level_;
};

}  // namespace game
