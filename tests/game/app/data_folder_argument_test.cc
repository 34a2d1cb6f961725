// A data folder that cannot be one is refused before anything starts: one line, status 2,
// the file left as it was (it once made start-up spin for ever).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/game/app/run_command.h"

namespace {

TEST(DataFolderArgumentTest, AFileIsRefusedInOneLine) {
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) /
                                     ("data_folder_file_" + std::to_string(::getpid()));
  { std::ofstream(file) << "mine"; }
  const std::string command =
      std::string(PROSPECTOR_PATH " --data-dir ") + file.string() + " 2>&1; echo status=$?";
  const std::string output = game::testing::RunCommand(command);
  EXPECT_EQ(output, "prospector: --data-dir '" + file.string() +
                        "' is not a folder (try --help)\nstatus=2\n");
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "mine");
  std::filesystem::remove(file);
}

}  // namespace
