#pragma once

#include <optional>

namespace engine {

/// What the device offers beyond the screen: vibration, network, quitting.
class Device {
 public:
  /// Short vibration where the device can (SDL haptic); nothing otherwise.
  static void Vibrate();
  /// Whether a network is reachable: a real check of the machine's routes unless an
  /// override is set (a headless script turning the network on or off).
  static bool NetworkReachable();
  static void SetNetworkOverride(std::optional<bool> reachable);
  /// Asks the runner to end the application after the current frame.
  static void Quit();
  /// How many vibrations were asked for since start (for tests and dumps).
  static int vibration_count();
};

}  // namespace engine
