#pragma once
#include "platform/engine/component.h"

namespace ot {

// The second brake button of automatic gas; its image is hidden while the game is paused.
class SecondaryBrake : public Component {
 public:
  std::string_view className() const override { return "SecondaryBrake"; }
  void inspect(Inspector& in) override;
  void update() override;
};

}  // namespace ot
