#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/run_overtake.h"

namespace ot::test {
namespace {

// The window app under the test's own display: a script takes a screenshot in the
// window and quits the game.
class WindowRenderer : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / "shot.txt") << "wait 0.5\nscreenshot " << (dir_ / "shot.png").string()
                                     << "\ncall MenuScript.QuitGameYesButton\n";
  }
  void TearDown() override {
    unsetenv("MESA_GLES_VERSION_OVERRIDE");
    std::filesystem::remove_all(dir_);
  }
  RunResult play() {
    return runOvertake({"--save", (dir_ / "save.db").string(), "--script", (dir_ / "shot.txt").string()});
  }
  static size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
  bool shotTaken() const { return std::filesystem::file_size(dir_ / "shot.png") > 1000; }

  std::filesystem::path dir_ = std::filesystem::temp_directory_path() / ("overtake-window-" + std::to_string(getpid()));
};

TEST_F(WindowRenderer, TheWindowsScreenshotIsTheGpuFrame) {
  RunResult run = play();
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(count(run.err, "cannot draw on the GPU"), 0u) << run.err;
  EXPECT_TRUE(shotTaken());
}

// Mesa refusing an ES 3.0 context stands in for a machine without one.
TEST_F(WindowRenderer, WithoutAGlContextTheWindowDrawsInSoftwareAndSaysSoOnce) {
  setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
  RunResult run = play();
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(count(run.err, "cannot draw on the GPU"), 1u) << run.err;
  EXPECT_TRUE(shotTaken());
}

}  // namespace
}  // namespace ot::test
