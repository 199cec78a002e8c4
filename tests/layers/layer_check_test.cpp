/*
 * Runs the tools/check_layers command as a child process and judges it by exit status and printed
 * text. A fixture builds a small source tree with its own tools/layers.txt in a temporary folder.
 * The tests then run the tool on that tree as it stands, with one offending file at a time, or
 * with a replaced table. The last test points the same helper at the project's own sources.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct CheckRun {
  // Stays -1 when the pipe cannot be opened or the command does not exit normally, so neither an
  // expected 0 nor an expected 1 can match by accident.
  int status = -1;
  std::string output;
};

CheckRun runCheck(const fs::path& root) {
  // Error output is folded into standard output because popen reads only the latter, and the
  // messages under test may come from either.
  std::string command = std::string(OT_SOURCE_DIR) + "/tools/check_layers '" + root.string() + "' 2>&1";
  CheckRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 512> chunk{};
  while (fgets(chunk.data(), chunk.size(), pipe)) run.output += chunk.data();
  // pclose waits for the command and returns a wait status, so the exit code has to be unpacked
  // from it.
  int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

// A small tree with its own layer table: two game folders side by side on the engine, and
// scenes on top of both.
class LayerTree : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "layers-XXXXXX").string();
    // mkdtemp fills in the X characters in place. Stopping here on failure keeps root_ from being
    // empty, which would make write create files under the current directory.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    write("tools/layers.txt",
          "# test table\n"
          "platform/engine:\n"
          "platform/render: platform/engine <SDL2/\n"
          "menu: platform/engine\n"
          "race: platform/engine\n"
          "scenes: menu race\n");
    write("platform/engine/engine.h", "#pragma once\n#include <vector>\n");
    write("platform/render/window.cpp", "#include <SDL2/SDL.h>\n#include \"platform/engine/engine.h\"\n");
    write("menu/menu.h", "#include \"platform/engine/engine.h\"\n");
    // race/other.h does not exist in the tree, so the passing test also shows that an include
    // within one folder needs no table entry and no real file.
    write("race/race.h", "#include \"race/other.h\"\n");
    write("scenes/scene.cpp",
          "#include \"menu/menu.h\"\n#include \"race/race.h\"\n#include \"platform/engine/engine.h\"\n");
  }
  void TearDown() override { fs::remove_all(root_); }

  void write(const std::string& relative, const std::string& text) {
    fs::create_directories((root_ / relative).parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // tool starts. An existing file is replaced.
    std::ofstream(root_ / relative) << text;
  }

  fs::path root_;
};

TEST_F(LayerTree, IncludesThatFollowTheArrowsPass) {
  CheckRun run = runCheck(root_);
  EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(LayerTree, EachIncludeAcrossTheLayersFailsAndIsNamed) {
  struct Case {
    const char* file;
    const char* text;
    const char* reported;
  };
  const Case cases[] = {
      {"platform/engine/up.h", "#include \"menu/menu.h\"\n",
       "platform/engine/up.h:1: platform/engine may not include menu"},
      {"menu/up.cpp", "\n#include \"scenes/scene.h\"\n", "menu/up.cpp:2: menu may not include scenes"},
      {"race/side.cpp", "#include \"menu/menu.h\"\n", "race/side.cpp:1: race may not include menu"},
      {"menu/window.cpp", "#include <SDL2/SDL.h>\n", "menu may not include <SDL2/SDL.h>"},
      {"race/plain_sdl.cpp", "#include <SDL.h>\n", "race may not include <SDL.h>"},
      {"platform/render/game.cpp", "#include \"race/race.h\"\n", "platform/render may not include race"},
      {"menu/nowhere.cpp", "#include \"tests/support/fixture.h\"\n", "which is in no layer"},
      {"extras/loose.cpp", "\n", "extras/loose.cpp: its folder is in no layer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    write(c.file, c.text);
    CheckRun run = runCheck(root_);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find(c.reported), std::string::npos) << run.output;
    // A leftover file would keep the status at 1 and hide a later case that wrongly passes.
    fs::remove(root_ / c.file);
  }
}

TEST_F(LayerTree, ATableRowThatUsesAFolderNotBelowItFails) {
  write("tools/layers.txt", "menu: platform/engine\nplatform/engine:\n");
  CheckRun run = runCheck(root_);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("menu uses platform/engine, which is not listed above it"), std::string::npos)
      << run.output;
}

TEST(ProjectLayers, TheGameFollowsItsLayerTable) {
  CheckRun run = runCheck(OT_SOURCE_DIR);
  EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
