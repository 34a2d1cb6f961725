#pragma once

#include "engine/anim/animator.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/text.h"

namespace game {

/// The card shown while a level is laid out: its number and the score to reach.
class LevelTargetPanel : public engine::Behaviour {
 public:
  /// "LEVEL" and the number, with no blank between them.
  void SetLevel(int value);
  /// "$" and the score.
  void SetTargetScore(int value);
  /// Shows or hides the card's object.
  void SetVisible(bool visible);

  void set_level(engine::Text* label) { level_ = label; }
  void set_target_score(engine::Text* label) { target_score_ = label; }
  /// The card's animator; this code does not drive it.
  void set_animator(engine::Animator* animator) { animator_ = animator; }

 private:
  engine::Handle<engine::Text> level_;
  engine::Handle<engine::Text> target_score_;
  engine::Handle<engine::Animator> animator_;
};

}  // namespace game
