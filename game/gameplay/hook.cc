#include "game/gameplay/hook.h"

#include "engine/device.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/prefs.h"
#include "engine/render/renderer.h"
#include "game/data/pref_keys.h"

namespace game {

int CurrentClawSkin(int count) {
  const int stored = engine::Prefs::GetInt(PrefKeys::kCurrentClaw, PrefKeys::kCurrentClawAbsent);
  // The shop only stores 0..5, but the preference file can be edited or damaged; an unknown
  // skin shows the first claw rather than indexing past the pictures.
  return stored >= 0 && stored < count ? stored : 0;
}

Hook::Hook() {
  // The states only capture `this`; the machine enters IDLE in Start, once the claw has its
  // place under the rod.
  state_machine_.AddState(
      HookState::IDLE, [this] { EnterIdle(); }, [](const GameEventPtr&) {});
  state_machine_.AddState(
      HookState::DROP, [this] { EnterDrop(); }, [this](const GameEventPtr&) { UpdateDrop(); });
  state_machine_.AddState(
      HookState::PULL, [this] { EnterPull(); }, [this](const GameEventPtr&) { UpdatePull(); });
  state_machine_.AddState(
      HookState::CANCEL, [this] { EnterCancel(); },
      [this](const GameEventPtr&) { UpdateCancel(); });
}

void Hook::SetHookPictures(std::vector<engine::Handle<engine::GameObject>> hook,
                           std::vector<engine::Handle<engine::GameObject>> half_hook) {
  hook_ = std::move(hook);
  half_hook_ = std::move(half_hook);
}

bool Hook::IsVisible() const {
  // The claw's looks are its child pictures; the renderer found first among the active ones
  // (its own, if it has one) is the one on screen.
  const auto* renderer = gameObject().GetComponentInChildren<engine::Renderer>();
  return renderer != nullptr && renderer->isVisible();
}

void Hook::CancelAttach() {
  if (state_machine_.StateId() != HookState::PULL) return;
  target_ = nullptr;
  state_machine_.ChangeState(HookState::CANCEL);
}

bool Hook::OnAttach(IVictim& victim) {
  if (pull_without_victim_ || target_) return false;
  target_ = &victim;
  return true;
}

void Hook::Drop() {
  if (state_machine_.StateId() == HookState::IDLE) state_machine_.ChangeState(HookState::DROP);
}

void Hook::Pull() {
  if (state_machine_.StateId() != HookState::DROP) return;
  if (engine::Prefs::GetInt(PrefKeys::kVibration, PrefKeys::kVibrationAbsent) == 0) {
    engine::Device::Vibrate();
  }
  state_machine_.ChangeState(HookState::PULL);
}

void Hook::Abort() {
  if (state_machine_.StateId() != HookState::IDLE) state_machine_.ChangeState(HookState::IDLE);
  if (IVictim* target = target_.Get()) target->Death(*this);
}

void Hook::SelectedHook(int hooknum, bool halfhook, bool hook) {
  auto set_active = [](const std::vector<engine::Handle<engine::GameObject>>& pictures, int i,
                       bool active) {
    if (i < 0 || i >= static_cast<int>(pictures.size())) return;
    if (engine::GameObject* picture = pictures[i].Get()) picture->SetActive(active);
  };
  for (int i = 0; i < static_cast<int>(hook_.size()); ++i) {
    set_active(hook_, i, false);
    set_active(half_hook_, i, false);
  }
  set_active(hook_, hooknum, hook);
  set_active(half_hook_, hooknum, halfhook);
}

void Hook::CalculateVelocity() {
  const engine::GameObject* anchor = original_coordinates_.Get();
  const engine::Vec2 from = anchor ? anchor->transform().Position().xy() : engine::Vec2{};
  velocity_ = (transform().Position().xy() - from).Normalized();
}

void Hook::Start() { state_machine_.ChangeState(HookState::IDLE); }

void Hook::Update() { state_machine_.ProcessEvent(nullptr); }

void Hook::FixedUpdate() { state_machine_.ProcessEvent(nullptr); }

void Hook::EnterIdle() {
  SelectedHook(CurrentClawSkin(static_cast<int>(hook_.size())), false, true);
  original_position_ = transform().LocalPosition();
  SetBodyVelocity({});
}

void Hook::EnterDrop() {
  CalculateVelocity();
  SetBodyVelocity(velocity_ * kDropSpeed);
  pull_without_victim_ = false;
}

void Hook::UpdateDrop() {
  if (IsVisible()) return;
  pull_without_victim_ = true;
  state_machine_.ChangeState(HookState::PULL);
}

void Hook::EnterPull() {
  velocity_ = velocity_ * -1.0f;
  if (IsVisible()) {
    SelectedHook(CurrentClawSkin(static_cast<int>(hook_.size())), true, false);
    SetBodyVelocity(velocity_ * speed_);
  } else {
    SetBodyVelocity(velocity_ * (speed_ * kEmptyReturnFactor));
  }
}

void Hook::UpdatePull() {
  if (IVictim* target = target_.Get()) target->DragAway(transform());
  if (!ArrivedHome()) return;
  if (IVictim* target = target_.Get()) target->Death(*this);
  target_ = nullptr;
  state_machine_.ChangeState(HookState::IDLE);
}

void Hook::EnterCancel() {
  CalculateVelocity();
  velocity_ = velocity_ * -1.0f;
  SetBodyVelocity(velocity_ * (speed_ * kCancelFactor));
}

void Hook::UpdateCancel() {
  if (ArrivedHome()) state_machine_.ChangeState(HookState::IDLE);
}

bool Hook::ArrivedHome() {
  // The rod holds still while the claw is away, so the way back is a straight line in the
  // rod's frame and its local y alone tells when the rest point is passed.
  if (transform().LocalPosition().y <= original_position_.y) return false;
  SetBodyVelocity({});
  transform().SetLocalPosition(original_position_);
  return true;
}

void Hook::SetBodyVelocity(engine::Vec2 velocity) {
  if (engine::Rigidbody2D* body = Body()) body->SetVelocity(velocity);
}

engine::Rigidbody2D* Hook::Body() const { return gameObject().GetComponent<engine::Rigidbody2D>(); }

void Hook::DumpState(nlohmann::ordered_json& out) const {
  out["state"] = state_machine_.StateId();
  out["speed"] = speed_;
  out["has_target"] = target_.Get() != nullptr;
  out["pull_without_victim"] = pull_without_victim_;
}

}  // namespace game
