/*
 * Checks a state machine that maps integer ids to an enter action and an update action.
 * ChangeState picks the current state and runs its enter action; ProcessEvent passes an event to
 * the current state's update. The fixture's states write both kinds of call to a journal, so order
 * and repetition can be compared.
 */
#include "game/core/state_machine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace game {
namespace {

class StateMachineTest : public ::testing::Test {
 protected:
  void Add(int id) {
    machine_.AddState(
        id, [this, id] { journal_.push_back("enter" + std::to_string(id)); },
        [this, id](const GameEventPtr& e) {
          // A null event is passed on to the update action, so its name is added only when there
          // is one: \"update1\" against \"update2:Tick\".
          journal_.push_back("update" + std::to_string(id) + (e ? ":" + e->Name() : ""));
        });
  }
  StateMachine machine_;
  std::vector<std::string> journal_;
};

TEST_F(StateMachineTest, ANewMachineHasNoStateAndIgnoresUpdates) {
  Add(1);
  EXPECT_EQ(machine_.StateId(), -1);
  machine_.ProcessEvent(nullptr);
  EXPECT_TRUE(journal_.empty()) << "adding a state does not enter it";
}

TEST_F(StateMachineTest, ChangeStateEntersAndUpdatesRunTheCurrentState) {
  Add(1);
  Add(2);
  machine_.ChangeState(1);
  machine_.ProcessEvent(nullptr);
  machine_.ChangeState(2);
  machine_.ProcessEvent(std::make_shared<GameEventArgs>("Tick"));
  // Changing to the state that is already current enters it again, hence the second \"enter2\".
  machine_.ChangeState(2);
  EXPECT_EQ(machine_.StateId(), 2);
  EXPECT_EQ(journal_,
            (std::vector<std::string>{"enter1", "update1", "enter2", "update2:Tick", "enter2"}));
}

TEST_F(StateMachineTest, InvalidArgumentsThrowAndChangeNothing) {
  Add(1);
  machine_.ChangeState(1);
  // Drops \"enter1\", so that the final journal holds only what happens after the refused calls.
  journal_.clear();
  EXPECT_THROW(machine_.AddState(
                   1, [] {}, [](const GameEventPtr&) {}),
               std::invalid_argument);
  EXPECT_THROW(machine_.ChangeState(7), std::invalid_argument);
  EXPECT_THROW(machine_.AddState(3, nullptr, [](const GameEventPtr&) {}), std::invalid_argument);
  EXPECT_THROW(machine_.ChangeState(3), std::invalid_argument) << "a refused state is not added";
  EXPECT_EQ(machine_.StateId(), 1);
  machine_.ProcessEvent(nullptr);
  EXPECT_EQ(journal_, (std::vector<std::string>{"update1"})) << "the first actions are kept";
}

TEST_F(StateMachineTest, AnEnterThatChangesStateLeavesTheTargetCurrent) {
  Add(2);
  int seen_inside = 0;
  machine_.AddState(
      1,
      [&] {
        seen_inside = machine_.StateId();
        // The id is set before the enter action runs and must not be written again afterwards, or
        // the outer change to 1 would undo this one.
        machine_.ChangeState(2);
      },
      [](const GameEventPtr&) {});
  machine_.ChangeState(1);
  EXPECT_EQ(seen_inside, 1) << "current before Enter runs";
  EXPECT_EQ(machine_.StateId(), 2);
}

}  // namespace
}  // namespace game
