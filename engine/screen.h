#pragma once

namespace engine {

/// The logical screen, in pixels: what cameras, canvases and the render target cover and what
/// pointer positions are measured in. Its height is fixed; its width follows the shape of the
/// window, so a wider window shows more of the world at the sides rather than black bars.
inline constexpr int kLogicalHeight = 720;
/// The width of a 16:9 window, the shape the layouts are designed at.
inline constexpr int kLogicalWidth = 1280;
/// The narrowest and widest logical screens: 4:3, and the 2560x1080 and 3440x1440 monitors
/// sold as 21:9 (a little wider than 21:9 itself). Windows of a shape outside the range are
/// letterboxed to the nearest end of it.
inline constexpr int kMinLogicalWidth = 960;
inline constexpr int kMaxLogicalWidth = 1720;

struct ScreenSize {
  int width = kLogicalWidth;
  int height = kLogicalHeight;
  bool operator==(const ScreenSize&) const = default;
};

/// How much a root canvas is scaled on `screen`: below the 16:9 width, down so that a layout
/// kLogicalWidth wide still fits across (the canvas grows taller instead); 1 otherwise.
float CanvasScaleFor(ScreenSize screen);

/// The logical screen that an output of `output_width` x `output_height` pixels shows: the
/// fixed height and the width of the output's shape, within the range above. An empty output
/// gets the 16:9 screen.
ScreenSize LogicalScreenFor(int output_width, int output_height);

}  // namespace engine
