#pragma once

#include <cstdint>

namespace engine {

/// Process-wide counters, each going up with every change of one kind, so that a cached
/// answer can tell in O(1) whether what it was computed from may have changed. A cache keeps
/// the counter's value it was computed at and recomputes once the counter moved on.
struct ChangeClocks {
  /// Parents, active flags, attached and destroyed components, enabled flags and layers:
  /// everything activeInHierarchy, IsActiveAndEnabled and component look-ups depend on.
  static inline std::uint64_t hierarchy = 1;
  /// Local positions, rotations and scales of Transforms (each also keeps its own stamp).
  static inline std::uint64_t transforms = 1;
  /// Collider shapes and trigger flags.
  static inline std::uint64_t shapes = 1;
  /// UI rectangles: RectTransform fields, LayoutElement flags and layout dirty marks.
  static inline std::uint64_t rects = 1;

  static void HierarchyChanged() { ++hierarchy; }
  static void RectsChanged() { ++rects; }
};

}  // namespace engine
