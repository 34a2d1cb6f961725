#include "game/gameplay/goods_controller.h"

#include <utility>

#include "engine/math.h"
#include "engine/physics/sprite_outline.h"
#include "engine/random.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/world.h"
#include "game/core/attacker.h"
#include "game/gameplay/bomb.h"
#include "game/gameplay/goods_state.h"

namespace game {
namespace {

// How a catch hangs under the claw while it is reeled in.
/// Degrees of tilt per unit of the rod's quaternion z component (40 sin(theta / 2)).
constexpr float kTiltPerRodTurn = 40;
/// Share of the way to the target tilt covered each step: the catch swings after the rod.
constexpr float kTiltFollow = 0.5f;
/// The claw's jaws hold the catch a third of its height below its middle.
constexpr float kHangDepthShare = 1.0f / 3;

// Seconds a resting object waits between its idle and blinking looks, and how long an
// explosion shows before the object goes.
constexpr int kBlinkMinSeconds = 1, kBlinkMaxSeconds = 3;
constexpr int kRestMinSeconds = 2, kRestMaxSeconds = 5;
constexpr float kExplosionSeconds = 0.15f;

}  // namespace

void GoodsController::Awake() { FindParts(); }

void GoodsController::FindParts() {
  if (!collider_) collider_ = gameObject().GetComponent<engine::PolygonCollider2D>();
  if (!animator_) animator_ = gameObject().GetComponent<engine::Animator>();
}

void GoodsController::SetCharacter(std::shared_ptr<const GoodsSo> character) {
  FindParts();
  character_ = std::move(character);
  if (!character_) return;
  const GoodsSo& d = *character_;
  const std::shared_ptr<engine::Sprite> icon = engine::SpriteLibrary::Of(world()).Get(d.Icon);
  if (auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>()) {
    renderer->SetSprite(icon);
  }
  transform().SetLocalScale({d.Scale, d.Scale, 0});
  if (collider_ && icon) collider_->SetPath(0, engine::OutlineFromSprite(*icon));
  if (!d.Tag.empty()) gameObject().set_tag(d.Tag);
  // The template's animator has one run cycle per kind of mouse; it picks it by this.
  if (animator_) animator_->SetInteger("Type", static_cast<int>(d.Type));
  score_amount_ = d.ScoreAmount;
  if (d.MaxAmount > d.ScoreAmount)
    score_amount_ = engine::Random::Range(d.ScoreAmount, d.MaxAmount);
}

void GoodsController::SetAnimation(int state) {
  state_ = state;
  if (animator_ && animator_->controller() != nullptr) animator_->SetInteger("State", state);
}

int GoodsController::Id() const { return character_ ? static_cast<int>(character_->Type) : 0; }

std::string GoodsController::Tag() const { return character_ ? character_->Tag : std::string(); }

engine::Vec3 GoodsController::Position() const { return transform().Position(); }

bool GoodsController::IsHeavy() const { return character_ && character_->IsHeavy; }

void GoodsController::Start() {
  RegisterGameEventController();
  SetAnimation(GoodState::IDLE);
  StartRoutine(DoAnimation());
}

engine::Routine GoodsController::DoAnimation() {
  for (;;) {
    if (state_ == GoodState::IDLE) {
      SetAnimation(GoodState::RUN_OR_BLINK);
      co_await engine::WaitForSeconds(
          static_cast<float>(engine::Random::Range(kBlinkMinSeconds, kBlinkMaxSeconds)));
    } else if (state_ == GoodState::RUN_OR_BLINK) {
      SetAnimation(GoodState::IDLE);
      co_await engine::WaitForSeconds(
          static_cast<float>(engine::Random::Range(kRestMinSeconds, kRestMaxSeconds)));
    } else {
      co_await engine::WaitForSeconds(kExplosionSeconds);
      world().Destroy(&gameObject());
      co_return;
    }
  }
}

void GoodsController::OnTriggerEnter2D(engine::Collider2D& other) {
  // An exploding object is already off the spawner's books; grabbing it again would score
  // a thing the bomb destroyed.
  if (state_ == GoodState::EXPLODE) return;
  auto* attacker = other.gameObject().GetComponent<IAttacker>();
  if (attacker == nullptr) return;
  if (attacker->OnAttach(*this)) BroadcastEvent(std::make_shared<AttachEventArgs>(attacker, this));
}

void GoodsController::DragAway(engine::Transform& target) {
  const engine::Transform* rod = target.parent();
  // The tilt is defined on quaternion components, not on the plain angle.
  const engine::ZQuaternion q =
      engine::ZQuaternion::FromDegrees(rod != nullptr ? rod->Rotation() : 0.0f);
  // The Euler angles are the quaternion's own components (x and y are 0 in the plane), so
  // the victim tilts by 40 sin(theta / 2): about a third of the rod's angle.
  const engine::ZQuaternion r = engine::ZQuaternion::FromDegrees(kTiltPerRodTurn * q.z);
  const engine::ZQuaternion now = engine::ZQuaternion::FromDegrees(transform().Rotation());
  transform().SetRotation(engine::ZQuaternion::Slerp(now, r, kTiltFollow).Degrees());

  const float height = collider_ ? collider_->bounds().size().y : 0.0f;
  const engine::Vec3 claw = target.Position();
  transform().SetPosition({claw.x, claw.y - height * kHangDepthShare, transform().Position().z});
}

void GoodsController::Death(IAttacker& attacker) {
  if (attacker.Name() == Bomb::MyName) {
    SetAnimation(GoodState::EXPLODE);
  } else {
    world().Destroy(&gameObject());
  }
  if (ISpawner* spawner = Spawner.Get()) spawner->OnSpawnableDestroy(gameObject());
}

}  // namespace game
