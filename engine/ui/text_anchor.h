#pragma once

namespace engine {

/// Where a block sits in its rectangle: text in its label, children in a layout group.
enum class TextAnchor {
  kUpperLeft,
  kUpperCenter,
  kUpperRight,
  kMiddleLeft,
  kMiddleCenter,
  kMiddleRight,
  kLowerLeft,
  kLowerCenter,
  kLowerRight,
};

/// 0 left, 0.5 centre, 1 right.
inline float HorizontalAlignment(TextAnchor anchor) {
  return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}
/// 0 top, 0.5 middle, 1 bottom (screen order, top down).
inline float VerticalAlignment(TextAnchor anchor) {
  return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}

}  // namespace engine
