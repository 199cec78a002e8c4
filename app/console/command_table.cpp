/*
 * Keeps the console's commands in a vector and searches it by name, so the order of adding is also
 * the order of the help.
 */
#include "app/console/command_table.h"

#include <algorithm>

namespace ot {

namespace {

std::string usageText(const ConsoleCommand& command, const CommandUsage& usage) {
  return usage.arguments.empty() ? command.name : command.name + " " + usage.arguments;
}

}  // namespace

void CommandTable::add(ConsoleCommand command) {
  auto same =
      std::find_if(commands_.begin(), commands_.end(), [&](const ConsoleCommand& c) { return c.name == command.name; });
  // Overwriting in place lets a real command take over a placeholder's position.
  if (same == commands_.end())
    commands_.push_back(std::move(command));
  else
    *same = std::move(command);
}

const ConsoleCommand* CommandTable::find(const std::string& name) const {
  auto found =
      std::find_if(commands_.begin(), commands_.end(), [&](const ConsoleCommand& c) { return c.name == name; });
  // The pointer leads into the vector and holds until the next add, which may move the rows.
  return found == commands_.end() ? nullptr : &*found;
}

std::vector<std::string> CommandTable::helpLines() const {
  // The widest usage sets the column: with a width of 10, a usage of 4 characters gets 8 spaces,
  // the last 2 being the gap.
  size_t width = 0;
  for (const ConsoleCommand& command : commands_)
    for (const CommandUsage& usage : command.usages) width = std::max(width, usageText(command, usage).size());
  std::vector<std::string> lines;
  for (const ConsoleCommand& command : commands_)
    for (const CommandUsage& usage : command.usages) {
      std::string text = usageText(command, usage);
      lines.push_back(text + std::string(width - text.size() + 2, ' ') + usage.help);
    }
  return lines;
}

}  // namespace ot
