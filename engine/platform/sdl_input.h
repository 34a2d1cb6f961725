#pragma once

#include <SDL.h>

#include <map>

#include "engine/input.h"

namespace engine {

/// Turns SDL's keyboard and game-controller events into the world's input: actions
/// (engine/input.h) and the back key. The same translation serves the window and the
/// headless runner, so a script's keys take the player's path.
///
/// Keys: Enter, keypad Enter and Space confirm; the arrows move; P pauses; Escape and the
/// Android back key are the back key. A key held with Alt, Ctrl or the system key is no
/// action (Alt+Enter is the window's). Pads (SDL's game-controller API, any pad SDL knows):
/// A confirms, B is the back key, Start pauses, X and Y are the item action, the d-pad and
/// the left stick move. A pad is opened when SDL reports it added and closed when removed.
class SdlInput {
 public:
  /// With `open_pads`, starts SDL's game-controller subsystem (pads already plugged in are
  /// then reported as added); without, pad events are still translated but no pad opens.
  explicit SdlInput(bool open_pads);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  /// Applies `event` to `input` when it is a key or pad event; true when it was one.
  bool Handle(const SDL_Event& event, InputState& input);

  /// Pads open now.
  int open_pads() const { return static_cast<int>(pads_.size()); }

  /// The stick leaves its centre beyond this much of its range to count as a direction, and
  /// must come back within kStickRelease before it counts again.
  static constexpr int kStickPress = 16000;
  static constexpr int kStickRelease = 8000;

 private:
  void OnKey(const SDL_KeyboardEvent& key, bool down, InputState& input);
  void OnPadButton(Uint8 button, bool down, InputState& input);
  void OnStick(const SDL_ControllerAxisEvent& axis, InputState& input);
  void AddPad(int device_index);
  void RemovePad(SDL_JoystickID id);

  bool subsystem_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
  // Per pad and stick axis: -1, 0 or 1, the direction the stick holds now.
  std::map<std::pair<SDL_JoystickID, int>, int> stick_;
};

}  // namespace engine
