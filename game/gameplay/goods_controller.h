#pragma once

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/handle.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/routine.h"
#include "game/core/game_script.h"
#include "game/core/interface_handle.h"
#include "game/core/spawner.h"
#include "game/core/victim.h"
#include "game/data/goods_so.h"

namespace game {

/// A grabbable thing lying on the level field. It notices the claw's or a bomb's contact
/// itself, offers itself to the attacker and announces an accepted attachment with "Attach".
class GoodsController : public GameScript, public IVictim {
 public:
  /// Applies a definition: picture, size, outline, tag and this object's value roll.
  void SetCharacter(std::shared_ptr<const GoodsSo> character);
  /// Stores the state and drives the animator's "State" when it has a controller.
  void SetAnimation(int state);

  int Id() const override;
  std::string Tag() const override;
  engine::Vec3 Position() const override;
  int ScoreAmount() const override { return score_amount_; }
  bool IsHeavy() const override;
  void DragAway(engine::Transform& target) override;
  void Death(IAttacker& attacker) override;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  const std::shared_ptr<const GoodsSo>& character() const { return character_; }
  int state() const { return state_; }

  /// Told when this object dies; may be empty.
  InterfaceHandle<ISpawner> Spawner;

 protected:
  /// Idle and blink in turn until the object explodes.
  virtual engine::Routine DoAnimation();
  /// Looks up the collider and animator if they were not there at Awake.
  void FindParts();

  std::shared_ptr<const GoodsSo> character_;
  int score_amount_ = 0;
  engine::Handle<engine::PolygonCollider2D> collider_;
  engine::Handle<engine::Animator> animator_;
  int state_ = 0;
};

}  // namespace game
