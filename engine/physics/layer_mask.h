#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// The named physics layers and masks built from them. The engine names its own layers
/// ("Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5); a game names
/// the rest with AddLayer at start-up, before any object is put on them. Names are
/// process-wide. A mask has bit (1 << layer) set for every layer it lets through.
class LayerMask {
 public:
  /// Every layer.
  static constexpr int kEverything = -1;

  /// Names `layer` (0..31) `name` for the rest of the process. Naming a layer again with the
  /// same name does nothing and succeeds; an out-of-range index, an empty name, or an index
  /// or name already taken by another pairing changes nothing and returns false.
  static bool AddLayer(int layer, std::string_view name);
  /// Index of the layer with that exact name, or -1 when no layer has it.
  static int NameToLayer(std::string_view name);
  /// Name of the layer, or "" for an unnamed or out-of-range index.
  static std::string LayerToName(int layer);
  /// Mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  template <typename... Names>
  static int GetMask(const Names&... names) {
    return GetMask({std::string_view(names)...});
  }
  /// Whether `layer` (0..31) passes `mask`; other indices never pass.
  static bool Contains(int mask, int layer) {
    return layer >= 0 && layer <= 31 && (static_cast<unsigned>(mask) & (1u << layer)) != 0;
  }
};

}  // namespace engine
