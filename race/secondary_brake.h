#pragma once
#include "platform/engine/component.h"

namespace ot {

class Button;
class Image;
class PedalButton;

// The second brake button of automatic gas; its image is hidden while the game is paused.
class SecondaryBrake : public Component {
 public:
  std::string_view className() const override { return "SecondaryBrake"; }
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
