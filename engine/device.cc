#include "engine/device.h"

#include <SDL.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/world.h"

namespace engine {
namespace {

std::optional<bool> g_network_override;
int g_vibrations = 0;

// A default route (destination 0.0.0.0) in the kernel's table means some interface can
// reach beyond this machine. Loopback never carries a default route.
bool HasDefaultRoute() {
  std::ifstream routes("/proc/net/route");
  if (!routes) return true;  // Unknown platform: let the network layer find out.
  std::string line;
  std::getline(routes, line);  // header
  while (std::getline(routes, line)) {
    std::istringstream fields(line);
    std::string iface, destination, gateway, flags;
    fields >> iface >> destination >> gateway >> flags;
    const unsigned long flag_bits = std::stoul(flags.empty() ? "0" : flags, nullptr, 16);
    constexpr unsigned long kRouteUp = 0x1;
    if (destination == "00000000" && (flag_bits & kRouteUp)) return true;
  }
  std::ifstream routes6("/proc/net/ipv6_route");
  while (std::getline(routes6, line)) {
    // Destination ::/0 on a non-loopback device.
    if (line.rfind("00000000000000000000000000000000 00", 0) == 0 &&
        line.find(" lo") == std::string::npos)
      return true;
  }
  return false;
}

void RumbleIfPossible() {
  if (SDL_WasInit(SDL_INIT_HAPTIC) == 0 && SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  static SDL_Haptic* haptic = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
  if (!haptic) return;
  if (SDL_HapticRumbleSupported(haptic) && SDL_HapticRumbleInit(haptic) == 0) {
    SDL_HapticRumblePlay(haptic, 0.75f, 150);
  }
}

}  // namespace

void Device::Vibrate() {
  ++g_vibrations;
  RumbleIfPossible();
}

int Device::vibration_count() { return g_vibrations; }

bool Device::NetworkReachable() {
  if (g_network_override) return *g_network_override;
  return HasDefaultRoute();
}

void Device::SetNetworkOverride(std::optional<bool> reachable) { g_network_override = reachable; }

void Device::Quit() {
  if (World* world = World::Current()) world->RequestQuit();
}

}  // namespace engine
