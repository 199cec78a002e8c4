#include "app/console_extensions.h"

#include "app/console/console.h"
#include "app/racing_commands.h"
#include "app/render_commands.h"

namespace ot {

void addConsoleExtensions(Console& console) {
  addRacingCommands(console);
  addRenderCommands(console);
}

}  // namespace ot
