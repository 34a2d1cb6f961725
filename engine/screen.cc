/*
 * Sizes the logical screen from the output's shape, and derives the root canvas scale from its
 * width.
 */
#include "engine/screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScreenSize LogicalScreenFor(int output_width, int output_height) {
  if (output_width < 1 || output_height < 1) return {};
  // 1024x768 gives 960; 3840x1080 gives 2560, which is clamped to 1720.
  const double width = std::round(static_cast<double>(kLogicalHeight) * output_width /
                                  static_cast<double>(output_height));
  return {std::clamp(static_cast<int>(width), kMinLogicalWidth, kMaxLogicalWidth), kLogicalHeight};
}

float CanvasScaleFor(ScreenSize screen) {
  return std::min(1.0f, static_cast<float>(screen.width) / static_cast<float>(kLogicalWidth));
}

}  // namespace engine
