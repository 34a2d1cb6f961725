// A data folder that cannot be one is refused before anything starts: one line, status 2,
// the file left as it was (it once made start-up spin for ever).
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

TEST(DataFolderArgumentTest, AFileIsRefusedInOneLine) {
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) /
                                     ("data_folder_file_" + std::to_string(::getpid()));
  { std::ofstream(file) << "mine"; }
  const std::string command =
      std::string(PROSPECTOR_PATH " --data-dir ") + file.string() + " 2>&1; echo status=$?";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  std::array<char, 512> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
  ::pclose(pipe);
  EXPECT_EQ(output, "prospector: --data-dir '" + file.string() +
                        "' is not a folder (try --help)\nstatus=2\n");
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "mine");
  std::filesystem::remove(file);
}

}  // namespace
