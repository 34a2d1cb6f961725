#pragma once

namespace engine {

/// Something a player can press, as a UI button: what a script runner's
/// "press" uses.
class Pressable {
 public:
  virtual ~Pressable() = default;
  /// Whether a press would do anything now.
  virtual bool interactable() const = 0;
  /// Acts as if the player clicked it (the click binding runs at once).
  virtual void Press() = 0;
};

}  // namespace engine
