#pragma once
#include "platform/engine/component.h"

namespace ot {

// The start-up component of the ads: loads the full-screen formats once the manager exists.
class AppTrackingTransparencyExample : public Component {
 public:
  std::string_view className() const override { return "AppTrackingTransparencyExample"; }
  void start() override;
};

}  // namespace ot
