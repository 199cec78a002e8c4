#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/date_stamp.h"

namespace ot {

// The command line of the overtake binary.
struct Options {
  bool headless = false;
  bool fullscreen = false;
  std::string script = "-";  // "-": standard input when headless, no script in the window
  std::optional<std::string> savePath;
  uint64_t seed = 1;
  std::optional<LocalDateTime> clock;
  Culture culture = Culture::EnUS;
  std::string screenshotDir = ".";
  bool adsFill = false;
  // The window draws on the GPU (falling back to software when it cannot) or in software.
  enum class Renderer { Gpu, Software };
  Renderer renderer = Renderer::Gpu;
  std::string leaderboard;  // the server's http:// address; empty plays off-line
  // Write the save's progress code to a file, or replace the save with a file's code, and quit.
  std::optional<std::string> exportSave;
  std::optional<std::string> importSave;
};

struct ParsedOptions {
  std::optional<Options> options;
  std::string error;  // set when options is empty
  bool help = false;
};

ParsedOptions parseOptions(const std::vector<std::string>& args);
std::string usageText();

}  // namespace ot
