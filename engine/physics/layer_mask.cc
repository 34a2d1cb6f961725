/*
 * Maps layer indices to names in one table shared by the whole process, and turns names into bit
 * masks. AddLayer only fills empty slots and refuses a name used by another layer, so NameToLayer
 * has at most one match.
 */
#include "engine/physics/layer_mask.h"

#include <array>

namespace engine {
namespace {

constexpr int kLayerCount = 32;

// Indexed by layer; "" is an unnamed layer. Starts with the engine's own layers.
std::array<std::string, kLayerCount>& Names() {
  static std::array<std::string, kLayerCount> names = [] {
    std::array<std::string, kLayerCount> builtin;
    builtin[0] = "Default";
    builtin[1] = "TransparentFX";
    builtin[2] = "Ignore Raycast";
    builtin[4] = "Water";
    builtin[5] = "UI";
    return builtin;
  }();
  return names;
}

}  // namespace

bool LayerMask::AddLayer(int layer, std::string_view name) {
  if (layer < 0 || layer >= kLayerCount || name.empty()) return false;
  std::string& slot = Names()[layer];
  // Repeating the same registration succeeds; a different name for a taken slot fails below.
  if (slot == name) return true;
  if (!slot.empty() || NameToLayer(name) >= 0) return false;
  slot = name;
  return true;
}

int LayerMask::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (names[layer] == name) return layer;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return "";
  return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (const std::string_view name : names) {
    const int layer = NameToLayer(name);
    // Unknown names add no bit. "Default" and "UI" give 1 | 32 = 33; the unsigned 1 lets layer 31
    // reach the top bit.
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

}  // namespace engine
