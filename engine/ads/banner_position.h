#pragma once

namespace engine {

/// Where a banner sits on the screen.
enum class BannerPosition {
  kTop,
  kBottom,
  kTopLeft,
  kTopRight,
  kBottomLeft,
  kBottomRight,
  kCenter
};

}  // namespace engine
