#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/handle.h"
#include "game/core/game_event_args.h"

namespace game {

/// An event channel: an ordered list of listeners, each an owner object and a handler.
///
/// Delivery is synchronous and in the order the listeners were added; a handler that raises a
/// further event has it delivered completely before the next listener of the outer event
/// (depth first). Listeners whose owner was destroyed, or is being destroyed, are skipped.
///
/// Changes during a delivery: a listener added while a delivery is under way is not called by
/// it (delivery walks the list as it was when it began); a listener removed during a delivery
/// is not called by it any more. A handler that throws stops the delivery and the exception
/// reaches the raiser; the list itself is unaffected.
class GameEventHandler {
 public:
  using Handler = std::function<void(const GameEventPtr&)>;
  using ListenerId = std::uint64_t;

  /// Appends a listener; returns its id for RemoveListener. A null owner or an empty handler
  /// is refused with an error line and id 0.
  ListenerId AddListener(engine::Object* owner, Handler handler);
  /// Removes the listener; unknown ids (and 0) are ignored.
  void RemoveListener(ListenerId id);
  /// Delivers the record; an empty record is dropped.
  void Invoke(const GameEventPtr& event) const;

  /// Listeners still in the list (some may belong to destroyed owners).
  int listener_count() const { return static_cast<int>(listeners_.size()); }

 private:
  struct Listener {
    ListenerId id;
    engine::Handle<engine::Object> owner;
    Handler handler;
    bool removed = false;
  };

  std::vector<std::shared_ptr<Listener>> listeners_;
  ListenerId next_id_ = 1;
};

}  // namespace game
