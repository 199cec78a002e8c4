#include "platform/racing/race_hooks.h"

namespace ot {

RaceHooks& RaceHooks::instance() {
  static RaceHooks hooks;
  return hooks;
}

}  // namespace ot
