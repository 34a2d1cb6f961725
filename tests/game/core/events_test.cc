/*
 * Checks how game events travel from a raiser through a channel to its listeners, and what happens
 * when owners, subscriptions or the channel itself go away on the way. Each listener is tied to an
 * engine object, and the channel consults that owner's state before it calls the handler. The
 * fixture's Listen helper writes every call into one shared journal, so most tests raise a few
 * events and compare the journal with the exact order expected. The last tests look at the event
 * records themselves: their names, click flags, checked casts and references to objects that may
 * die.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/world.h"
#include "game/core/event_names.h"
#include "game/core/game_event_args.h"
#include "game/core/game_event_controller.h"
#include "game/core/game_event_handler.h"

namespace game {
namespace {

using Journal = std::vector<std::string>;
constexpr float kFrame = 1.0f / 60;

// Has no behaviour of its own; it gives a listener an owner whose life the world controls.
class Listener : public engine::Behaviour {};

class EventsTest : public ::testing::Test {
 protected:
  EventsTest() {
    world_.registry().Register("Root", [](engine::Scene&) {});
    world_.registry().Register("Main", [](engine::Scene& scene) {
      scene.CreateObject("LevelController")->AddComponent<Listener>();
    });
    world_.LoadRootScene("Root");
  }
  Listener* MakeListener(const std::string& name) {
    return world_.CreateObject(name)->AddComponent<Listener>();
  }
  // Adds a listener that writes "<who>:<event>" and then runs `react`.
  GameEventHandler::ListenerId Listen(GameEventHandler& channel, engine::Object* owner,
                                      const std::string& who,
                                      std::function<void(const GameEventArgs&)> react = {}) {
    // The journal entry is written before `react` runs, so an event raised inside `react` shows up
    // after the one that caused it. `react` and `who` are captured by value because the handler
    // outlives this call.
    return channel.AddListener(owner, [this, who, react](const GameEventPtr& event) {
      journal_.push_back(who + ":" + event->Name());
      if (react) react(*event);
    });
  }

  engine::World world_{{}};
  Journal journal_;
};

TEST_F(EventsTest, DeliveryIsDepthFirstInRegistrationOrder) {
  // This channel sits on the singleton that NotifyEvent goes through below, so listeners added
  // here hear events raised by either route.
  GameEventHandler& global = GameEventController::Instance()->GameEvent;
  Listen(global, MakeListener("UiManager"), "ui", [&](const GameEventArgs& e) {
    if (e.Name() == EventNames::NEWGAME) {
      global.Invoke(std::make_shared<LoadSceneEventArgs>(SceneNames::MAIN, false));
    }
  });
  Listen(global, MakeListener("GameManager"), "gm", [&](const GameEventArgs& e) {
    if (e.Name() == EventNames::LOAD_SCENE) {
      global.Invoke(std::make_shared<StateChangedEventArgs>(0, 1));
    }
  });
  Listen(global, MakeListener("Level"), "lc");

  GameEventController::Instance()->NotifyEvent(
      std::make_shared<ButtonEventArgs>(EventNames::NEWGAME));
  // NewGame reaches ui, which raises LoadScene before gm has heard NewGame; gm in turn raises
  // StateChanged before lc has heard LoadScene. Each nested event is delivered in full before the
  // outer one goes on, so lc, registered last, hears the three in reverse: StateChanged,
  // LoadScene, NewGame.
  EXPECT_EQ(journal_, (Journal{"ui:NewGame", "ui:LoadScene", "gm:LoadScene", "ui:StateChanged",
                               "gm:StateChanged", "lc:StateChanged", "lc:LoadScene", "gm:NewGame",
                               "lc:NewGame"}));
}

TEST_F(EventsTest, DestroyedOwnersAreSkipped) {
  GameEventHandler channel;
  Listener* gone = MakeListener("Gone");
  Listen(channel, gone, "gone");
  Listen(channel, MakeListener("Alive"), "alive");
  world_.LoadSceneAsync("Main");
  // The load is asynchronous; this frame completes it, so that the lookup on the next line finds
  // LevelController.
  world_.Frame(kFrame);
  Listen(channel, world_.FindObject("LevelController")->GetComponent<Listener>(), "level");

  world_.Destroy(&gone->gameObject());
  world_.UnloadSceneAsync("Main");
  // One frame carries out both losses: the object destroyed by hand and the one that goes with its
  // unloaded scene. Neither listener was removed from the channel, so skipping them rests on the
  // owner check alone.
  world_.Frame(kFrame);
  channel.Invoke(std::make_shared<GameEventArgs>(EventNames::STATE_CHANGED));
  EXPECT_EQ(journal_, (Journal{"alive:StateChanged"}));
}

// Destroy() only queues an object for the end of the frame; until it is really destroyed it
// still hears its events. Owners whose destruction has begun, or is over, do not.
TEST_F(EventsTest, OwnersQueuedForDestructionStillHear) {
  struct Case {
    const char* what;
    std::function<void(Listener&)> destroy;
    bool heard;
  };
  // No frame runs between the destroy call and the event, so the first three owners are still
  // whole when it is raised. DestroyImmediate does not wait for the end of the frame, which makes
  // the last case the silent one.
  const Case cases[] = {
      {"object queued", [&](Listener& l) { world_.Destroy(&l.gameObject()); }, true},
      {"component queued", [&](Listener& l) { world_.Destroy(&l); }, true},
      {"object due later", [&](Listener& l) { world_.Destroy(&l.gameObject(), 1.0f); }, true},
      {"object destroyed", [&](Listener& l) { world_.DestroyImmediate(&l.gameObject()); }, false},
  };
  for (const Case& c : cases) {
    // A fresh channel for each case keeps out the listeners of earlier cases, whose queued owners
    // are still alive and would add to the count.
    GameEventHandler channel;
    Listener* owner = MakeListener(c.what);
    journal_.clear();
    Listen(channel, owner, "owner");
    c.destroy(*owner);
    channel.Invoke(std::make_shared<GameEventArgs>(EventNames::SHOW_MENU));
    EXPECT_EQ(journal_.size(), c.heard ? 1u : 0u) << c.what;
  }
}

TEST_F(EventsTest, AnOwnerWhoseDestructionHasBegunIsSkipped) {
  // A neighbour on the dying object raises while it is taken apart: the owner's own OnDestroy
  // may already have run, so it must not be called any more.
  struct Raiser : engine::Behaviour {
    std::function<void()> on_destroy;
    void OnDestroy() override { on_destroy(); }
  };
  GameEventHandler channel;
  engine::GameObject* dying = world_.CreateObject("Dying");
  Listener* owner = dying->AddComponent<Listener>();
  // The event is raised from inside the destruction, at a moment when the object can still be
  // reached but is already being taken apart.
  dying->AddComponent<Raiser>()->on_destroy = [&] {
    channel.Invoke(std::make_shared<GameEventArgs>(EventNames::QUIT));
  };
  Listen(channel, owner, "dying");
  Listen(channel, MakeListener("Bystander"), "bystander");
  world_.Destroy(dying);
  // The queued destruction happens in this frame and sets off the Raiser. The bystander's entry
  // proves that the delivery did take place and passed over just the dying owner.
  world_.Frame(kFrame);
  EXPECT_EQ(journal_, (Journal{"bystander:Quit"}));
}

TEST_F(EventsTest, ASubscriptionRemovesItsListenerWhenItGoes) {
  GameEventHandler channel;
  Listener* owner = MakeListener("Owner");
  auto subscribe = [&](const std::string& who) {
    return channel.Subscribe(
        owner, [this, who](const GameEventPtr& e) { journal_.push_back(who + ":" + e->Name()); });
  };
  GameEventSubscription kept = subscribe("kept");
  {
    // Lives for this block only, so it hears \"One\" and is gone from the channel before \"Two\"
    // is raised.
    const GameEventSubscription scoped = subscribe("scoped");
    channel.Invoke(std::make_shared<GameEventArgs>("One"));
  }
  GameEventSubscription moved = subscribe("moved");
  GameEventSubscription holder = std::move(moved);  // the moved-from one removes nothing
  // Assigning over the moved-from subscription must leave the listener alone, since `holder` now
  // owns it; \"moved:Two\" in the journal shows that it does.
  moved = GameEventSubscription();
  GameEventSubscription replaced = subscribe("replaced");
  replaced = subscribe("replacement");  // assigning over removes the earlier listener
  GameEventSubscription reset = subscribe("reset");
  reset.Reset();
  channel.Invoke(std::make_shared<GameEventArgs>("Two"));

  EXPECT_EQ(journal_,
            (Journal{"kept:One", "scoped:One", "kept:Two", "moved:Two", "replacement:Two"}));
  // The three left are \"kept\", \"moved\" through its new holder, and \"replacement\". The
  // scoped, replaced and reset ones have left the list, not merely fallen silent.
  EXPECT_EQ(channel.listener_count(), 3);
  EXPECT_TRUE(holder.connected());
  EXPECT_FALSE(moved.connected());
  EXPECT_FALSE(reset.connected());

  // An id given away by Release stays in the list until it is removed by hand.
  const GameEventHandler::ListenerId id = kept.Release();
  EXPECT_FALSE(kept.connected());
  EXPECT_EQ(channel.listener_count(), 3);
  channel.RemoveListener(id);
  EXPECT_EQ(channel.listener_count(), 2);
}

TEST_F(EventsTest, ASubscriptionMayOutliveItsChannel) {
  // The usual order when a scene goes: the channel's script dies before the listener's owner.
  Listener* owner = MakeListener("Owner");
  // Declared outside the block so that the channel is destroyed first.
  GameEventSubscription outliving;
  {
    GameEventHandler channel;
    outliving = channel.Subscribe(owner, [](const GameEventPtr&) {});
    EXPECT_TRUE(outliving.connected());
  }
  EXPECT_FALSE(outliving.connected());
  // Reset and assignment would normally reach into the channel to remove the listener. With the
  // channel gone, both must do nothing and leave the subscription disconnected.
  outliving.Reset();
  outliving = GameEventSubscription();
  EXPECT_FALSE(outliving.connected());
}

TEST_F(EventsTest, ASubscriptionResetDuringADeliveryIsNotCalledByIt) {
  GameEventHandler channel;
  Listener* owner = MakeListener("Owner");
  // Declared ahead of `first` because that handler refers to it, and filled in afterwards so that
  // it stands later in the delivery order. By the time its turn comes, it has already been reset.
  GameEventSubscription second;
  const GameEventSubscription first =
      channel.Subscribe(owner, [&](const GameEventPtr&) { second.Reset(); });
  second = channel.Subscribe(owner, [this](const GameEventPtr&) { journal_.push_back("second"); });
  channel.Invoke(std::make_shared<GameEventArgs>("Go"));
  EXPECT_TRUE(journal_.empty());
  EXPECT_EQ(channel.listener_count(), 1);
}

TEST_F(EventsTest, ChangesDuringADeliveryNeverUpsetIt) {
  GameEventHandler channel;
  Listener* owner = MakeListener("Owner");
  // Zero stands for \"nothing to remove\", as it is also the id returned for a refused listener.
  // The handler of \"a\" captures this by reference because the id of \"b\" is not known until
  // \"b\" is added after it.
  GameEventHandler::ListenerId removed = 0;
  Listen(channel, owner, "a", [&](const GameEventArgs&) {
    if (removed != 0) {
      channel.RemoveListener(removed);
      // Clearing the id limits the change to the first delivery; otherwise \"Second\" would add
      // another \"late\" listener.
      removed = 0;
      Listen(channel, owner, "late");
    }
  });
  removed = Listen(channel, owner, "b");
  Listen(channel, owner, "c");

  channel.Invoke(std::make_shared<GameEventArgs>("First"));
  channel.Invoke(std::make_shared<GameEventArgs>("Second"));
  // Removed during the first delivery: not called by it. Added during it: only from the next.
  EXPECT_EQ(journal_, (Journal{"a:First", "c:First", "a:Second", "c:Second", "late:Second"}));
}

TEST_F(EventsTest, AHandlerMayDestroyTheChannelsOwnerMidDelivery) {
  // A local channel lives in its script; a listener destroying that script at once must not
  // cut the delivery short or touch freed memory.
  struct Script : engine::Behaviour {
    GameEventHandler GameEvent;
  };
  engine::GameObject* object = world_.CreateObject("Script");
  Script* script = object->AddComponent<Script>();
  // The listeners belong to a different object from the channel, so they stay valid when the
  // script is destroyed and \"second\" is still due its call.
  Listener* owner = MakeListener("Owner");
  Listen(script->GameEvent, owner, "first",
         [&](const GameEventArgs&) { world_.DestroyImmediate(object); });
  Listen(script->GameEvent, owner, "second");
  // The channel is a member of the script, so it is destroyed while this very call is running.
  // Invoke therefore cannot depend on its own members once a handler has run.
  script->GameEvent.Invoke(std::make_shared<GameEventArgs>("Bye"));
  EXPECT_EQ(journal_, (Journal{"first:Bye", "second:Bye"}));
}

TEST_F(EventsTest, EmptyRecordsAndOwnerlessListenersAreRefused) {
  GameEventHandler channel;
  engine::LogCapture log;
  // Id 0 means that nothing was added. Without an owner the channel could not tell when to stop
  // calling the handler, so it refuses and logs an error.
  EXPECT_EQ(channel.AddListener(nullptr, [](const GameEventPtr&) {}), 0u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "needs an owner"));
  // An empty handler is refused too, here with a subscription that was never connected.
  EXPECT_FALSE(channel.Subscribe(MakeListener("NoHandler"), {}).connected());
  EXPECT_EQ(channel.listener_count(), 0);
  Listen(channel, MakeListener("Owner"), "x");
  // A null record is dropped before it reaches a listener; the handler made by Listen dereferences
  // the event and would crash on one.
  channel.Invoke(nullptr);
  GameEventController::Instance()->NotifyEvent(nullptr);
  EXPECT_TRUE(journal_.empty());
}

TEST(EventRecordsTest, EachClassSetsItsOwnNameAndClickFlag) {
  struct Case {
    GameEventPtr record;
    std::string name;
    bool click;
  };
  // A plain record is a click only when its second argument says so, while a button record is one
  // by its class, even with an empty name.
  const Case cases[] = {
      {std::make_shared<GameEventArgs>("HookTouch"), "HookTouch", false},
      {std::make_shared<GameEventArgs>("ShowMenu", true), "ShowMenu", true},
      {std::make_shared<ButtonEventArgs>(""), "", true},
      {std::make_shared<AttachEventArgs>(nullptr, nullptr), "Attach", false},
      {std::make_shared<LoadSceneEventArgs>("Shop", false), "LoadScene", false},
      {std::make_shared<StateChangedEventArgs>(1, 2), "StateChanged", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.record->Name(), c.name);
    EXPECT_EQ(c.record->IsButtonClick(), c.click) << c.name;
  }
  // The constant and its text differ, so a comparison with a literal has to use \"Attach\", the
  // name that AttachEventArgs gives itself.
  EXPECT_STREQ(EventNames::ATTACK, "Attach");
}

TEST(EventRecordsTest, PayloadsAreReadThroughACheckedCast) {
  const LoadSceneEventArgs load("Shop", true);
  // The cast yields a typed pointer into the same record, or null when the record is of another
  // class.
  const LoadSceneEventArgs* typed = EventAs<LoadSceneEventArgs>(load);
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(typed->SceneName(), "Shop");
  EXPECT_TRUE(typed->IsAdditive());

  // A plain record under a reserved name is a fault of its raiser: reported, then ignored.
  engine::LogCapture log;
  const GameEventArgs plain(EventNames::STATE_CHANGED);
  // The class decides, not the name: this record is called StateChanged but has no state ids to
  // read.
  EXPECT_EQ(EventAs<StateChangedEventArgs>(plain), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "'StateChanged' carries a GameEventArgs"));
}

TEST_F(EventsTest, AttachRecordsForgetDestroyedParties) {
  // Both an engine behaviour and a victim, so that the world can destroy it while the record still
  // refers to it through the interface.
  struct Goods : engine::Behaviour, IVictim {
    int Id() const override { return 0; }
    std::string Tag() const override { return "Rock"; }
    engine::Vec3 Position() const override { return {}; }
    int ScoreAmount() const override { return 11; }
    bool IsHeavy() const override { return false; }
    void DragAway(engine::Transform&) override {}
    void Death(IAttacker&) override {}
  };
  Goods* goods = world_.CreateObject("Rock")->AddComponent<Goods>();
  const AttachEventArgs attach(nullptr, goods);
  ASSERT_EQ(attach.Victim(), goods);
  world_.DestroyImmediate(&goods->gameObject());
  // The record does not keep its parties alive; it notices that the object is gone and answers
  // null instead of a stale pointer. The attacker was null from the start and simply stays so.
  EXPECT_EQ(attach.Victim(), nullptr);
  EXPECT_EQ(attach.Attacker(), nullptr);
}

}  // namespace
}  // namespace game
