#include "app/racing_commands.h"

namespace ot {

void addRacingCommands(Console&) {}

}  // namespace ot
