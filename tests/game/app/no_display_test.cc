// The game started without a display: a player reads two plain lines, nothing from the video
// drivers' probes, and the status of a failed start.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/game/app/run_command.h"

namespace {

TEST(NoDisplayTest, SaysSoInTwoLinesAndNothingElse) {
  const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR ") +
                              "-u SDL_VIDEODRIVER " PROSPECTOR_PATH " --data-dir " +
                              ::testing::TempDir() + "/no_display 2>&1; echo status=$?";
  const std::string output = game::testing::RunCommand(command);
  EXPECT_NE(output.find("needs a display"), std::string::npos) << output;
  EXPECT_NE(output.find("prospector-autoplay"), std::string::npos) << output;
  EXPECT_EQ(output.find("XDG_RUNTIME_DIR"), std::string::npos) << output;
  EXPECT_NE(output.find("status=1"), std::string::npos) << output;
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 3) << output;
}

}  // namespace
