#pragma once
#include "platform/engine/component.h"

namespace ot {

class Button;
class Image;
class PedalButton;

// The brake button that exists only with automatic gas ("AutoRace" 1): usable and visible
// then, otherwise transparent and dead.
class Brake : public Component {
 public:
  std::string_view className() const override { return "Brake"; }
  void inspect(Inspector& in) override;
  void start() override;
  void update() override;

 private:
  // Found at start: the button, its image and the pedal on this object.
  Button* button_ = nullptr;
  Image* image_ = nullptr;
  PedalButton* pedal_ = nullptr;
};

}  // namespace ot
