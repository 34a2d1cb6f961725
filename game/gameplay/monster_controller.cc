/*
 * Moves the mouse every frame while its state is RUN_OR_BLINK and decides on each trigger contact
 * whether it turns or is caught. An attacker is asked through OnAttach; if it accepts, an attach
 * event is broadcast, and a catch by the claw also sets the IDLE animation. Death adds a delayed
 * removal for an exploded mouse.
 */
#include "game/gameplay/monster_controller.h"

#include "engine/render/renderer.h"
#include "engine/time.h"
#include "engine/world.h"
#include "game/core/attacker.h"
#include "game/gameplay/goods_state.h"
#include "game/gameplay/hook.h"

namespace game {

bool MonsterController::IsVisible() const {
  const auto* renderer = gameObject().GetComponent<engine::Renderer>();
  return renderer != nullptr && renderer->isVisible();
}

void MonsterController::Start() {
  RegisterGameEventController();
  SetAnimation(GoodState::RUN_OR_BLINK);
  if (animator_) animator_->SetSpeed(run_speed_);
}

void MonsterController::Update() { MonsterRunning(); }

void MonsterController::MonsterRunning() {
  if (state_ != GoodState::RUN_OR_BLINK) return;
  // Off screen the mouse turns every frame, so one that ran off an edge comes straight back.
  if (!IsVisible()) run_direction_ = -run_direction_;
  engine::Vec3 position = transform().Position();
  // At speed 2 and direction -1, a frame of 0.02 s moves x by -0.04.
  position.x += run_speed_ * static_cast<float>(run_direction_) * engine::Time::DeltaTime();
  transform().SetPosition(position);
  const engine::Vec3 scale = transform().LocalScale();
  // The x scale is the negated direction: running right (1) gives -1, which mirrors the picture.
  transform().SetLocalScale({static_cast<float>(-run_direction_), scale.y, scale.z});
}

void MonsterController::OnTriggerEnter2D(engine::Collider2D& other) {
  if (state_ == GoodState::EXPLODE) return;
  auto* attacker = other.gameObject().GetComponent<IAttacker>();
  if (attacker == nullptr) {
    run_direction_ = -run_direction_;
    return;
  }
  // A refused catch raises no event and leaves the direction as it was.
  if (!attacker->OnAttach(*this)) return;
  // Read before the event: its listeners may act on the attacker.
  const bool by_claw = attacker->Name() == Hook::MyName;
  BroadcastEvent(std::make_shared<AttachEventArgs>(attacker, this));
  if (by_claw) SetAnimation(GoodState::IDLE);
}

void MonsterController::Death(IAttacker& attacker) {
  GoodsController::Death(attacker);
  // The state is read after the base class has handled the death.
  if (state_ == GoodState::EXPLODE) StartRoutine(DoAnimation());
}

engine::Routine MonsterController::DoAnimation() {
  co_await engine::WaitForSeconds(0.5f);
  world().Destroy(&gameObject());
}

}  // namespace game
