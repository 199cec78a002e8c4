#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/console/tokens.h"

namespace ot {

// How many arguments a console command takes; the console refuses other counts before it runs.
struct CommandArity {
  static constexpr size_t kAny = static_cast<size_t>(-1);
  size_t least = 0;
  size_t most = kAny;
};

// One way of writing a command: its arguments as a script writes them, and what it does.
struct CommandUsage {
  std::string arguments;
  std::string help;
};

// One row of the console's command table: `help` prints its usages, the console runs it.
struct ConsoleCommand {
  // Returns an empty string on success, otherwise the reason the command failed.
  using Run = std::function<std::string(const std::vector<Token>& args)>;

  std::string name;
  std::vector<CommandUsage> usages;
  CommandArity arity;
  Run run;
};

// The commands in the order they were added; adding a name again replaces its row in place.
class CommandTable {
 public:
  void add(ConsoleCommand command);
  const ConsoleCommand* find(const std::string& name) const;
  // One line per usage, "NAME ARGUMENTS", padded so that the help texts form a column.
  std::vector<std::string> helpLines() const;

 private:
  std::vector<ConsoleCommand> commands_;
};

}  // namespace ot
