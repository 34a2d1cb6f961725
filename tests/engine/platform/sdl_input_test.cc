// SDL's key and game-controller events become the game's actions and back key: fed as SDL
// would deliver them, no device needed; a virtual pad checks opening and closing.
#include "engine/platform/sdl_input.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine {
namespace {

// Zero-initialising the event leaves the modifier and keycode fields at 0, so the mapping is
// exercised through the scancode alone unless a test fills in more, as the Alt+Enter case does.
SDL_Event KeyEvent(SDL_Scancode key, bool down, bool repeat = false) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.keysym.scancode = key;
  event.key.repeat = repeat ? 1 : 0;
  return event;
}

SDL_Event PadEvent(SDL_GameControllerButton button, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  event.cbutton.button = static_cast<Uint8>(button);
  return event;
}

// SDL reports axes as signed 16-bit numbers, so a value must lie in -32768..32767 to survive the
// cast.
SDL_Event StickEvent(SDL_GameControllerAxis axis, int value) {
  SDL_Event event{};
  event.type = SDL_CONTROLLERAXISMOTION;
  event.caxis.axis = static_cast<Uint8>(axis);
  event.caxis.value = static_cast<Sint16>(value);
  return event;
}

// What one press (down, then up) of an event gives: the action, or the back key.
struct Outcome {
  std::optional<Action> action;
  bool back = false;
};

// Sends both events through one InputState, so that whatever the release adds or clears can be
// compared with what the press left. Handle must return true even for keys without a meaning: the
// letter Q expects an empty outcome, yet its events still count as handled.
Outcome Press(SdlInput& input, const SDL_Event& down, const SDL_Event& up) {
  InputState state;
  EXPECT_TRUE(input.Handle(down, state));
  Outcome outcome;
  if (!state.actions.empty()) outcome.action = state.actions.front().action;
  EXPECT_LE(state.actions.size(), 1u);
  // One flag marks the moment of the press and the other the state of being down; a back press has
  // to set both.
  outcome.back = state.back_pressed && state.back_held;
  EXPECT_TRUE(input.Handle(up, state));
  // The press's action stays in the list after the release, so the size is still 1 for a mapped
  // key and 0 otherwise; a larger number would mean the release had added one.
  EXPECT_EQ(state.actions.size(), outcome.action ? 1u : 0u) << "a release is no action";
  if (outcome.back) {
    EXPECT_TRUE(state.back_released && !state.back_held);
  }
  return outcome;
}

TEST(SdlInputTest, KeysAndPadButtonsMapToTheirActionsAndTheBackKey) {
  struct Case {
    const char* name;
    SDL_Event down, up;
    Outcome expected;
  };
  // A braced {Action::kConfirm} fills the action and leaves back false; a plain {} expects
  // neither.
  auto key = [](const char* name, SDL_Scancode k, Outcome expected) {
    return Case{name, KeyEvent(k, true), KeyEvent(k, false), expected};
  };
  auto pad = [](const char* name, SDL_GameControllerButton b, Outcome expected) {
    return Case{name, PadEvent(b, true), PadEvent(b, false), expected};
  };
  const Outcome back{std::nullopt, true};
  const Case cases[] = {
      key("enter", SDL_SCANCODE_RETURN, {Action::kConfirm}),
      key("keypad enter", SDL_SCANCODE_KP_ENTER, {Action::kConfirm}),
      key("space", SDL_SCANCODE_SPACE, {Action::kConfirm}),
      key("up", SDL_SCANCODE_UP, {Action::kUp}),
      key("down", SDL_SCANCODE_DOWN, {Action::kDown}),
      key("left", SDL_SCANCODE_LEFT, {Action::kLeft}),
      key("right", SDL_SCANCODE_RIGHT, {Action::kRight}),
      key("p", SDL_SCANCODE_P, {Action::kPause}),
      key("escape", SDL_SCANCODE_ESCAPE, back),
      key("android back", SDL_SCANCODE_AC_BACK, back),
      key("letter q", SDL_SCANCODE_Q, {}),
      pad("pad a", SDL_CONTROLLER_BUTTON_A, {Action::kConfirm}),
      pad("pad b", SDL_CONTROLLER_BUTTON_B, back),
      pad("pad x", SDL_CONTROLLER_BUTTON_X, {Action::kItem}),
      pad("pad y", SDL_CONTROLLER_BUTTON_Y, {Action::kItem}),
      pad("pad start", SDL_CONTROLLER_BUTTON_START, {Action::kPause}),
      pad("pad back", SDL_CONTROLLER_BUTTON_BACK, {}),
      pad("d-pad up", SDL_CONTROLLER_BUTTON_DPAD_UP, {Action::kUp}),
      pad("d-pad down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, {Action::kDown}),
      pad("d-pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, {Action::kLeft}),
      pad("d-pad right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {Action::kRight}),
  };
  // The same SdlInput serves all the rows, so state left over from one press and release could
  // upset a later row.
  SdlInput input(false);
  for (const Case& c : cases) {
    const Outcome got = Press(input, c.down, c.up);
    EXPECT_EQ(got.action, c.expected.action) << c.name;
    EXPECT_EQ(got.back, c.expected.back) << c.name;
  }
}

TEST(SdlInputTest, AHeldKeyRepeatsMarkedAltEnterAndOtherEventsAreNoAction) {
  SdlInput input(false);
  InputState state;
  input.Handle(KeyEvent(SDL_SCANCODE_DOWN, true), state);
  input.Handle(KeyEvent(SDL_SCANCODE_DOWN, true, /*repeat=*/true), state);
  ASSERT_EQ(state.actions.size(), 2u);
  EXPECT_FALSE(state.actions[0].repeat);
  EXPECT_TRUE(state.actions[1].repeat);
  EXPECT_TRUE(state.Pressed(Action::kDown));
  // The array is indexed by the action's numeric value. Marking an entry hides the action from
  // Pressed() while both entries stay in the actions list.
  state.consumed[static_cast<size_t>(Action::kDown)] = true;
  EXPECT_FALSE(state.Pressed(Action::kDown)) << "a consumed action is not seen";
  // A repeating Escape is not a new back press.
  InputState back;
  // A fresh InputState keeps the earlier Down presses out of the check.
  input.Handle(KeyEvent(SDL_SCANCODE_ESCAPE, true, /*repeat=*/true), back);
  EXPECT_FALSE(back.back_pressed);
  // Alt+Enter is the window's full-screen key, not a press of the focused button.
  InputState alt;
  SDL_Event alt_enter = KeyEvent(SDL_SCANCODE_RETURN, true);
  alt_enter.key.keysym.mod = KMOD_LALT;
  // The event is reported as handled although it adds no action.
  EXPECT_TRUE(input.Handle(alt_enter, alt));
  EXPECT_TRUE(alt.actions.empty());
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  // False tells the caller that the event was not for this class; the state passed in merely fills
  // the parameter.
  EXPECT_FALSE(input.Handle(motion, back));
}

TEST(SdlInputTest, TheStickCountsOnceEachTimeItLeavesTheCentre) {
  SdlInput input(false);
  InputState state;
  // The stick has two thresholds: it counts as pushed beyond kStickPress and must fall back past
  // kStickRelease before it can count again. The margin of 100 puts the value clearly over the
  // first.
  const int push = SdlInput::kStickPress + 100;
  input.Handle(StickEvent(SDL_CONTROLLER_AXIS_LEFTY, push), state);
  input.Handle(StickEvent(SDL_CONTROLLER_AXIS_LEFTY, push + 5000), state);  // still held
  // Still outside the release threshold, so the stick stays pushed and the next full push adds
  // nothing.
  input.Handle(StickEvent(SDL_CONTROLLER_AXIS_LEFTY, SdlInput::kStickRelease + 100), state);
  input.Handle(StickEvent(SDL_CONTROLLER_AXIS_LEFTY, push), state);  // never came back
  // The centre re-arms the axis, so the opposite push that follows is a new action. SDL's Y axis
  // grows downwards, which makes a positive value Down and a negative one Up.
  input.Handle(StickEvent(SDL_CONTROLLER_AXIS_LEFTY, 0), state);
  input.Handle(StickEvent(SDL_CONTROLLER_AXIS_LEFTY, -push), state);
  // The Y axis is still held up here, so this also shows that one axis does not block the other.
  input.Handle(StickEvent(SDL_CONTROLLER_AXIS_LEFTX, push), state);
  // A trigger is an axis too, but even at full travel it must add no action.
  input.Handle(StickEvent(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767), state);
  ASSERT_EQ(state.actions.size(), 3u);
  EXPECT_EQ(state.actions[0].action, Action::kDown);
  EXPECT_EQ(state.actions[1].action, Action::kUp);
  EXPECT_EQ(state.actions[2].action, Action::kRight);
}

TEST(SdlInputTest, APadIsOpenedWhenAddedAndClosedWhenRemoved) {
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
  {
    // The inner block destroys the SdlInput before SDL_Quit() runs, so its clean-up happens while
    // SDL is still up.
    SdlInput input(true);
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) GTEST_SKIP() << "no virtual joysticks: " << SDL_GetError();
    InputState state;
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    // For an added event SDL puts the device index in this field, while a removed event carries
    // the instance id, hence the two different numbers in this test.
    added.cdevice.which = index;
    input.Handle(added, state);
    input.Handle(added, state);  // reported twice (start-up and hot-plug): opened once
    EXPECT_EQ(input.open_pads(), 1);
    // The instance id is looked up while the pad is still attached, because the index stops naming
    // it after the detach.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = id;
    input.Handle(removed, state);
    EXPECT_EQ(input.open_pads(), 0);
    // A device index that names nothing opens nothing.
    added.cdevice.which = 99;
    input.Handle(added, state);
    EXPECT_EQ(input.open_pads(), 0);
    SDL_JoystickDetachVirtual(index);
  }
  SDL_Quit();
}

}  // namespace
}  // namespace engine
