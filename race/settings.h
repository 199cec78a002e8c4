#pragma once
#include "platform/engine/component.h"

namespace ot {

// Marks the settings group of the race's pause panel; it has no behaviour.
class Settings : public Component {
 public:
  std::string_view className() const override { return "Settings"; }
};

}  // namespace ot
