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
};

struct ParsedOptions {
  std::optional<Options> options;
  std::string error;  // set when options is empty
  bool help = false;
};

ParsedOptions parseOptions(const std::vector<std::string>& args);
std::string usageText();

}  // namespace ot
