#pragma once
#include "platform/tween/tween.h"

namespace ot {

// Fades the object's widgets and everything under them.
class AlphaTween : public Tween {
 public:
  std::string_view className() const override { return "AlphaTween"; }
  void inspect(Inspector& in) override;

  float from = 0;
  float to = 1;

 protected:
  void applyAt(float eased) override;
};

}  // namespace ot
