#pragma once
#include <vector>

#include "platform/engine/component.h"

namespace ot {

class Image;
class Text;

// Keeps the race HUD to the controls of the chosen mode, also when the mode changes in the
// middle of a race: the steering buttons only while the car steers by buttons, and each
// pedal's caption only while its button can be seen.
class ControlsHud : public Component {
 public:
  std::string_view className() const override { return "ControlsHud"; }
  void inspect(Inspector& in) override;
  // After every update: the brake buttons show or hide their images in theirs.
  void lateUpdate() override;

  struct Caption {
    Image* button = nullptr;
    Text* text = nullptr;
  };
  std::vector<GameObject*> steeringButtons;
  std::vector<Caption> captions;  // the scene lists them brake, second brake, gas
};

}  // namespace ot
