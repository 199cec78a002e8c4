#pragma once
#include "platform/engine/component.h"

namespace ot {

// The boot scene's hand-over to the main menu on the next frame.
class StartDelay : public Component {
 public:
  std::string_view className() const override { return "StartDelay"; }
  void inspect(Inspector& in) override;
  void start() override;
  void Delay();
};

}  // namespace ot
