/*
 * Translates SDL keyboard and pad events into the world's InputState, with Handle sending each
 * event to the helper for its type. Keys and buttons pass through lookup functions that yield an
 * action or nothing, while the left stick is turned into single direction presses by remembering
 * which way each axis is held. Actions are queued on the press alone; the back key instead keeps
 * pressed, held and released flags, so its release matters too. Open pads and stick directions are
 * both keyed by joystick instance id, and removing an open pad clears both.
 */
#include "engine/platform/sdl_input.h"

#include <optional>
#include <string>

#include "engine/log.h"

namespace engine {
namespace {

// The pressed and released flags are set here but not cleared, so a press and release before the
// next reset leave both true with back_held false.
void Back(bool down, InputState& input) {
  if (down) {
    input.back_pressed = true;
    input.back_held = true;
  } else {
    input.back_released = true;
    input.back_held = false;
  }
}

std::optional<Action> KeyAction(SDL_Scancode key) {
  switch (key) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
    case SDL_SCANCODE_SPACE:
      return Action::kConfirm;
    case SDL_SCANCODE_UP:
      return Action::kUp;
    case SDL_SCANCODE_DOWN:
      return Action::kDown;
    case SDL_SCANCODE_LEFT:
      return Action::kLeft;
    case SDL_SCANCODE_RIGHT:
      return Action::kRight;
    case SDL_SCANCODE_P:
      return Action::kPause;
    default:
      return std::nullopt;
  }
}

// B has no case here because OnPadButton handles it as the back key before asking.
std::optional<Action> PadAction(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return Action::kConfirm;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return Action::kUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return Action::kDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return Action::kLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return Action::kRight;
    case SDL_CONTROLLER_BUTTON_START:
      return Action::kPause;
    case SDL_CONTROLLER_BUTTON_X:
    case SDL_CONTROLLER_BUTTON_Y:
      return Action::kItem;
    default:
      return std::nullopt;
  }
}

}  // namespace

SdlInput::SdlInput(bool open_pads) {
  if (open_pads) {
    // On failure subsystem_ stays false, which makes AddPad ignore devices and spares the
    // destructor an unmatched quit.
    subsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!subsystem_) Log::Warning(std::string("Game pads unavailable: ") + SDL_GetError());
  }
}

SdlInput::~SdlInput() {
  // Pads are closed before the subsystem quits, since their handles belong to it.
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  pads_.clear();
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlInput::Handle(const SDL_Event& event, InputState& input) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      OnKey(event.key, event.type == SDL_KEYDOWN, input);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      OnPadButton(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN, input);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      OnStick(event.caxis, input);
      return true;
    case SDL_CONTROLLERDEVICEADDED:
      AddPad(event.cdevice.which);  // a device index
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      RemovePad(event.cdevice.which);  // an instance id
      return true;
    default:
      return false;
  }
}

void SdlInput::OnKey(const SDL_KeyboardEvent& key, bool down, InputState& input) {
  const SDL_Scancode code = key.keysym.scancode;
  if (code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK) {
    // Auto-repeat is dropped so that one physical press sets back_pressed once. This runs before
    // the modifier test, so a release still clears back_held while Alt or Ctrl is down.
    if (!key.repeat) Back(down, input);
    return;
  }
  if (!down) return;
  // Alt+Enter and the like belong to the window (full screen), not to the game.
  if (key.keysym.mod & (KMOD_ALT | KMOD_CTRL | KMOD_GUI)) return;
  const std::optional<Action> action = KeyAction(code);
  if (action) input.actions.push_back({*action, key.repeat != 0});
}

void SdlInput::OnPadButton(Uint8 button, bool down, InputState& input) {
  if (button == SDL_CONTROLLER_BUTTON_B) {
    Back(down, input);
    return;
  }
  if (!down) return;
  if (const std::optional<Action> action = PadAction(button)) input.actions.push_back({*action});
}

void SdlInput::OnStick(const SDL_ControllerAxisEvent& axis, InputState& input) {
  if (axis.axis != SDL_CONTROLLER_AXIS_LEFTX && axis.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
  // The first motion on an axis creates its entry as 0, meaning centred.
  int& held = stick_[{axis.which, axis.axis}];
  const int value = axis.value;
  // The product is the deflection towards the held side. With held at -1, a value of -9000 gives
  // 9000 and keeps the hold, -7000 gives 7000 and releases it, and 20000 gives -20000, which
  // releases it and lets the next test report the opposite direction from the same event.
  if (held != 0) {
    // Back near the centre (or over to the other side) before it counts again.
    if (value * held < kStickRelease) held = 0;
  }
  if (held == 0 && (value >= kStickPress || value <= -kStickPress)) {
    held = value > 0 ? 1 : -1;
    const bool x = axis.axis == SDL_CONTROLLER_AXIS_LEFTX;
    // SDL's stick y grows downwards, as the screen's does.
    const Action action =
        x ? (held > 0 ? Action::kRight : Action::kLeft) : (held > 0 ? Action::kDown : Action::kUp);
    input.actions.push_back({action});
  }
}

void SdlInput::AddPad(int device_index) {
  if (!subsystem_ || !SDL_IsGameController(device_index)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(device_index);
  if (!pad) return;
  // Keyed by instance id because the removal event carries that, not the device index.
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  if (pads_.count(id)) {
    SDL_GameControllerClose(pad);  // SDL counts opens: one close for this one
    return;
  }
  pads_[id] = pad;
  const char* name = SDL_GameControllerName(pad);
  Log::Info(std::string("Game pad connected: ") + (name ? name : "unnamed"));
}

void SdlInput::RemovePad(SDL_JoystickID id) {
  const auto it = pads_.find(id);
  if (it == pads_.end()) return;
  SDL_GameControllerClose(it->second);
  pads_.erase(it);
  std::erase_if(stick_, [id](const auto& entry) { return entry.first.first == id; });
  Log::Info("Game pad disconnected");
}

}  // namespace engine
