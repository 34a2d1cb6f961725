/*
 * Keeps the listeners in a shared block that the channel owns and subscriptions watch weakly.
 * Adding appends a record with a fresh id; delivery copies the vector of pointers and walks the
 * copy, so handlers may change the real list meanwhile. Removal therefore acts twice: it erases
 * the entry from the list and flags the shared record, which a walk in progress still sees.
 */
#include "game/core/game_event_handler.h"

#include <algorithm>
#include <utility>

#include "engine/log.h"
#include "engine/object.h"
#include "game/core/liveness.h"

namespace game {

struct GameEventHandler::Listener {
  ListenerId id;
  engine::Handle<engine::Object> owner;
  Handler handler;
  bool removed = false;
};

struct GameEventHandler::Listeners {
  std::vector<std::shared_ptr<Listener>> list;
  // Counts up from 1 and is not reused, so 0 can mean no listener and a stale id cannot hit a
  // newer one.
  ListenerId next_id = 1;

  void Remove(ListenerId id) {
    if (id == 0) return;
    // Flag before erasing: if A removes C while A, B and C are being delivered to, C is still in
    // the snapshot and this flag is what skips it.
    for (auto& listener : list) {
      if (listener->id == id) listener->removed = true;
    }
    std::erase_if(list, [id](const auto& listener) { return listener->id == id; });
  }
};

GameEventHandler::GameEventHandler() : listeners_(std::make_shared<Listeners>()) {}

GameEventHandler::~GameEventHandler() = default;

GameEventSubscription GameEventHandler::Subscribe(engine::Object* owner, Handler handler) {
  if (owner == nullptr || !handler) {
    engine::Log::Error("[Events] a listener needs an owner and a handler; not added");
    return {};
  }
  // Registrations of destroyed owners are never called again; drop them so that the list of a
  // long-lived channel does not grow level after level.
  std::erase_if(listeners_->list, [](const auto& listener) { return !listener->owner; });
  const ListenerId id = listeners_->next_id++;
  listeners_->list.push_back(std::make_shared<Listener>(Listener{id, owner, std::move(handler)}));
  return GameEventSubscription(listeners_, id);
}

GameEventHandler::ListenerId GameEventHandler::AddListener(engine::Object* owner, Handler handler) {
  // Releasing the temporary keeps its destructor from removing the listener just added; a refused
  // one yields 0.
  return Subscribe(owner, std::move(handler)).Release();
}

void GameEventHandler::RemoveListener(ListenerId id) { listeners_->Remove(id); }

void GameEventHandler::Invoke(const GameEventPtr& event) const {
  if (!event) return;
  // The snapshot keeps every listener (and its handler) alive for this delivery, even if a
  // handler removes listeners or destroys the object that owns this channel.
  const std::vector<std::shared_ptr<Listener>> snapshot = listeners_->list;
  for (const auto& listener : snapshot) {
    // Tested at each listener's turn, since an earlier handler may have removed it or begun
    // destroying its owner.
    if (listener->removed || !IsLive(listener->owner)) continue;
    listener->handler(event);
  }
}

int GameEventHandler::listener_count() const { return static_cast<int>(listeners_->list.size()); }

GameEventSubscription::GameEventSubscription(GameEventSubscription&& other) noexcept
    : channel_(std::move(other.channel_)), id_(std::exchange(other.id_, 0)) {}

GameEventSubscription& GameEventSubscription::operator=(GameEventSubscription&& other) noexcept {
  if (this != &other) {
    // The listener held so far must go before its id is overwritten, or nothing here could remove
    // it.
    Reset();
    channel_ = std::move(other.channel_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void GameEventSubscription::Reset() {
  if (const auto channel = channel_.lock()) channel->Remove(id_);
  channel_.reset();
  id_ = 0;
}

GameEventHandler::ListenerId GameEventSubscription::Release() {
  channel_.reset();
  return std::exchange(id_, 0);
}

bool GameEventSubscription::connected() const {
  const auto channel = channel_.lock();
  if (!channel || id_ == 0) return false;
  return std::any_of(channel->list.begin(), channel->list.end(),
                     [this](const auto& listener) { return listener->id == id_; });
}

}  // namespace game
