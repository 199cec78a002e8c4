#pragma once
#include "platform/engine/component.h"

namespace ot {

// The brake button that exists only with automatic gas ("AutoRace" 1): usable and visible
// then, otherwise transparent and dead.
class Brake : public Component {
 public:
  std::string_view className() const override { return "Brake"; }
  void inspect(Inspector& in) override;
  void update() override;
};

}  // namespace ot
