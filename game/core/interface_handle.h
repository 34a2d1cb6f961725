#pragma once

#include <memory>

#include "engine/handle.h"

namespace game {

/// A non-owning reference to something seen through one of the game's interfaces (IVictim,
/// IAttacker). When the thing is an engine object (a component), the reference knows whether
/// it is still alive and reads as nullptr once it was destroyed. Anything else (a plain object,
/// as test doubles may be) cannot be watched and must outlive the reference.
template <typename I>
class InterfaceHandle {
 public:
  InterfaceHandle() = default;
  InterfaceHandle(std::nullptr_t) {}  // NOLINT: reads like a null pointer.
  InterfaceHandle(I* target)          // NOLINT: made wherever a pointer is given.
      : target_(target) {
    if (const auto* object = dynamic_cast<const engine::Object*>(target)) {
      token_ = object->life_token();
      watched_ = true;
    }
  }

  I* Get() const { return watched_ && token_.expired() ? nullptr : target_; }
  I* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  I* target_ = nullptr;
  std::weak_ptr<void> token_;
  bool watched_ = false;
};

}  // namespace game
