#pragma once
#include "platform/engine/component.h"

namespace ot {

// Marks a camera of the race scene; it has no behaviour.
class CameraInfo : public Component {
 public:
  std::string_view className() const override { return "CameraInfo"; }
};

}  // namespace ot
