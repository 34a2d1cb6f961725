#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/handle.h"
#include "game/core/game_event_args.h"

namespace game {

class GameEventSubscription;

/// An event channel: an ordered list of listeners, each an owner object and a handler.
///
/// Delivery is synchronous and in the order the listeners were added; a handler that raises a
/// further event has it delivered completely before the next listener of the outer event
/// (depth first). Listeners whose owner is destroyed, or whose destruction is under way, are
/// skipped; an owner merely queued for destruction (Destroy() earlier this frame) still hears.
///
/// Changes during a delivery: a listener added while a delivery is under way is not called by
/// it (delivery walks the list as it was when it began); a listener removed during a delivery
/// is not called by it any more. A handler that throws stops the delivery and the exception
/// reaches the raiser; the list itself is unaffected.
///
/// Owners that keep a listener hold the GameEventSubscription that Subscribe returns; it
/// removes the listener when it goes. AddListener leaves the listener in the list until
/// RemoveListener or the channel's end.
class GameEventHandler {
 public:
  using Handler = std::function<void(const GameEventPtr&)>;
  using ListenerId = std::uint64_t;

  GameEventHandler();
  // Subscriptions refer to this channel's list; a copy would share or split it.
  GameEventHandler(const GameEventHandler&) = delete;
  GameEventHandler& operator=(const GameEventHandler&) = delete;
  ~GameEventHandler();

  /// Appends a listener that stays until the returned subscription is reset or destroyed.
  /// A null owner or an empty handler is refused with an error line and an empty subscription.
  [[nodiscard]] GameEventSubscription Subscribe(engine::Object* owner, Handler handler);
  /// Appends a listener; returns its id for RemoveListener. A null owner or an empty handler
  /// is refused with an error line and id 0.
  ListenerId AddListener(engine::Object* owner, Handler handler);
  /// Removes the listener; unknown ids (and 0) are ignored.
  void RemoveListener(ListenerId id);
  /// Delivers the record; an empty record is dropped.
  void Invoke(const GameEventPtr& event) const;

  /// Listeners still in the list (some may belong to destroyed owners).
  int listener_count() const;

 private:
  friend class GameEventSubscription;
  struct Listener;
  // The list lives in a block shared with the subscriptions (weakly), so that a subscription
  // that outlives its channel finds the block gone and has nothing to remove.
  struct Listeners;

  std::shared_ptr<Listeners> listeners_;
};

/// A listener on a GameEventHandler, removed when the subscription is destroyed, reset or
/// assigned over. Safe in every order of destruction: once the channel is gone it does nothing.
/// Move-only: two holders of one listener could not agree on who removes it.
///
/// Typical use in a component: a member `GameEventSubscription on_touch_;` set in Start with
/// `on_touch_ = area->GameEvent.Subscribe(this, [this](const GameEventPtr& e) { ... });`.
class GameEventSubscription {
 public:
  GameEventSubscription() = default;
  GameEventSubscription(const GameEventSubscription&) = delete;
  GameEventSubscription& operator=(const GameEventSubscription&) = delete;
  GameEventSubscription(GameEventSubscription&& other) noexcept;
  GameEventSubscription& operator=(GameEventSubscription&& other) noexcept;
  ~GameEventSubscription() { Reset(); }

  /// Removes the listener now, if it is still there; the subscription becomes empty.
  void Reset();
  /// Gives up the removal: the listener stays in the list and its id is returned (0 if empty).
  GameEventHandler::ListenerId Release();
  /// Whether the listener is still in the list of a channel that still exists.
  bool connected() const;

 private:
  friend class GameEventHandler;
  GameEventSubscription(std::weak_ptr<GameEventHandler::Listeners> channel,
                        GameEventHandler::ListenerId id)
      : channel_(std::move(channel)), id_(id) {}

  std::weak_ptr<GameEventHandler::Listeners> channel_;
  GameEventHandler::ListenerId id_ = 0;
};

}  // namespace game
