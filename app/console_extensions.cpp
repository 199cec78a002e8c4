#include "app/console_extensions.h"

#include "app/console/console.h"

namespace ot {

void addConsoleExtensions(Console&) {}

}  // namespace ot
