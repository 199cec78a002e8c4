/*
 * Runs the program through a helper with scripted input lines and judges it by exit status, error
 * text and the pictures it leaves on disk. The screenshot tests share a scratch directory and a
 * display-free environment prepared before each test, while the window test sets up its own
 * environment because a missing display is its subject.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/run_overtake.h"

namespace ot {
namespace {

namespace fs = std::filesystem;

struct ScreenshotCommandTest : ::testing::Test {
  // The process id keeps test processes running at the same time out of each other's directory.
  fs::path dir = fs::temp_directory_path() / ("overtake-shots-" + std::to_string(::getpid()));
  void SetUp() override {
    // No display at all: the picture must come from the software surface.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    unsetenv("DISPLAY");
    // With leftovers gone, a picture found later was written by this test, and the command has to
    // create the directory itself.
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
};

bool isPng(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  char magic[8] = {};
  in.read(magic, 8);
  // The letters PNG follow one leading byte, hence index 1. A file under 8 bytes fails the read,
  // so its size is not even asked for.
  return in && std::string(magic + 1, 3) == "PNG" && fs::file_size(file) > 1000;
}

TEST_F(ScreenshotCommandTest, WritesPngsWithNoDisplay) {
  test::RunResult r = test::runOvertake({"--headless", "--screenshot-dir", dir.string()},
                                        "frames 3\nscreenshot boot.png\nscreenshot nested/again.PNG\nscreenshot " +
                                            (dir / "absolute.png").string() + "\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(isPng(dir / "boot.png"));
  EXPECT_TRUE(isPng(dir / "nested" / "again.PNG"));
  EXPECT_TRUE(isPng(dir / "absolute.png"));
}

TEST_F(ScreenshotCommandTest, RefusesNamesThatAreNotPng) {
  // The last name is an extension with no stem, which must be refused just like a missing name.
  for (const char* line : {"screenshot\n", "screenshot picture.jpg\n", "screenshot .png\n"}) {
    test::RunResult r = test::runOvertake({"--headless", "--screenshot-dir", dir.string()}, line);
    EXPECT_EQ(r.status, 1) << line;
    EXPECT_NE(r.err.find("screenshot"), std::string::npos) << r.err;
  }
}

TEST_F(ScreenshotCommandTest, AnUnwritablePlaceFailsTheCommand) {
  test::RunResult r = test::runOvertake({"--headless"}, "screenshot /proc/no/such/place.png\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
}

TEST(WindowAppTest, NoDisplayIsOneClearLineAndStatusTwo) {
  setenv("SDL_VIDEODRIVER", "x11", 1);
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  test::RunResult r = test::runOvertake({});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

}  // namespace
}  // namespace ot
