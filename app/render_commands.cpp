#include "app/render_commands.h"

namespace ot {

void addRenderCommands(Console&) {}

}  // namespace ot
