/*
 * Passes commands on to the claw, skipping them when none is wired, turns the rod on the fixed
 * step and redraws rope and picture after the updates. Both loops test the abort flag first, so
 * the last pose stays until the flag is cleared.
 */
#include "game/gameplay/rod.h"

#include <cmath>

#include "engine/math.h"
#include "engine/render/line_renderer.h"
#include "engine/time.h"

namespace game {

bool Rod::IsIdle() const {
  const Hook* claw = hook_.Get();
  // A missing claw counts as busy, which also keeps the rod from swinging.
  return claw != nullptr && claw->IsIdle();
}

void Rod::SetSpeed(float speed) {
  if (Hook* claw = hook_.Get()) claw->SetSpeed(speed);
}

IVictim* Rod::Victim() const {
  const Hook* claw = hook_.Get();
  return claw ? claw->Target() : nullptr;
}

void Rod::DropHook() {
  if (Hook* claw = hook_.Get()) claw->Drop();
}

void Rod::PullHook() {
  if (Hook* claw = hook_.Get()) claw->Pull();
}

void Rod::CancelAttach() {
  if (Hook* claw = hook_.Get()) claw->CancelAttach();
}

void Rod::Abort() {
  is_abort_ = true;
  if (Hook* claw = hook_.Get()) claw->Abort();
}

float Rod::SwingAngle(double t) const {
  // With the defaults, t = 0.5 gives 70 * sin(1.5), about 69.8 degrees.
  return static_cast<float>(AngleRotationMax * std::sin(t * RotationSpeed));
}

void Rod::Start() { is_abort_ = false; }

void Rod::FixedUpdate() {
  // The clock runs on while the claw is out, so the swing resumes at the angle for the current
  // time, not where it stopped.
  if (is_abort_ || !IsIdle()) return;
  transform().SetRotation(SwingAngle(engine::Time::Now()));
}

void Rod::LateUpdate() {
  if (is_abort_) return;
  if (auto* rope = gameObject().GetComponent<engine::LineRenderer>()) {
    rope->SetPosition(0, transform().Position());
    if (const Hook* claw = hook_.Get()) rope->SetPosition(1, claw->transform().Position());
  }
  // The picture follows the sign of the turn within -180..180 degrees (a quaternion's z
  // component); exactly 0 shows the right picture.
  const engine::GameObject* turned = hook.Get();
  if (turned == nullptr) return;
  // A rotation of 350 becomes -10 here and picks the right picture.
  const bool left = std::remainder(turned->transform().Rotation(), 360.0f) > 0;
  if (engine::GameObject* picture = leftimage.Get()) picture->SetActive(left);
  if (engine::GameObject* picture = rightimage.Get()) picture->SetActive(!left);
}

void Rod::DumpState(nlohmann::ordered_json& out) const {
  out["angle"] = transform().Rotation();
  out["is_abort"] = is_abort_;
}

}  // namespace game
