#pragma once

namespace engine {

/// The fixed logical screen, in pixels: what cameras, canvases and the render target cover
/// and what pointer positions are measured in. Windows letterbox it.
inline constexpr int kLogicalWidth = 1280;
inline constexpr int kLogicalHeight = 720;

}  // namespace engine
