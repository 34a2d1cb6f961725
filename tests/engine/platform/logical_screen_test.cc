// The logical screen's width for windows of every shape, and the canvas scale that goes with it.
#include <gtest/gtest.h>

#include "engine/screen.h"

namespace engine {
namespace {

TEST(LogicalScreenTest, TakesTheOutputsShapeWithinFourThreeToTheWidestMonitors) {
  struct Case {
    int width, height;
    int logical_width;
    float canvas_scale;
  };
  const Case cases[] = {
      {1280, 720, 1280, 1},    {1920, 1080, 1280, 1},  {1024, 768, 960, 0.75f},
      {2560, 1080, 1707, 1},   {3440, 1440, 1720, 1},  {2400, 1080, 1600, 1},
      {1366, 768, 1281, 1},    {800, 800, 960, 0.75f}, {5120, 1080, 1720, 1},
      {1280, 800, 1152, 0.9f}, {0, 720, 1280, 1},      {1280, 0, 1280, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    const ScreenSize screen = LogicalScreenFor(c.width, c.height);
    EXPECT_EQ(screen.width, c.logical_width);
    EXPECT_EQ(screen.height, kLogicalHeight);
    EXPECT_FLOAT_EQ(CanvasScaleFor(screen), c.canvas_scale);
  }
}

}  // namespace
}  // namespace engine
