#include "engine/physics/layer_mask.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<int, std::string_view>, 6> kLayers{{
    {0, "Default"},
    {1, "TransparentFX"},
    {2, "Ignore Raycast"},
    {4, "Water"},
    {5, "UI"},
    {8, "Goods"},
}};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  for (const auto& [index, layer_name] : kLayers) {
    if (layer_name == name) return index;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  for (const auto& [index, layer_name] : kLayers) {
    if (index == layer) return std::string(layer_name);
  }
  return "";
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (const std::string_view name : names) {
    const int layer = NameToLayer(name);
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

bool LayerMask::Contains(int mask, int layer) {
  if (layer < 0 || layer > 31) return false;
  return (static_cast<unsigned>(mask) & (1u << layer)) != 0;
}

}  // namespace engine
