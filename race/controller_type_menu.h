#pragma once
#include <array>

#include "platform/engine/component.h"

namespace ot {

class Button;
class Image;

// One option button of the steering-control choice, in the menu's settings and on the race
// pause panel. Stores the choice and applies it to the racing kit.
class ControllerTypeMenu : public Component {
 public:
  enum controllerType { keypad = 0, accelerometer = 1, buttons = 2 };

  std::string_view className() const override { return "ControllerTypeMenu"; }
  void inspect(Inspector& in) override;
  void start() override;

  controllerType _controllerType = buttons;
  Button* Gas = nullptr;
  std::array<Image*, 3> controllerImgaes{};

  void OnClick();
  void first();
  void second();
  void third();
  void Check();

 private:
  void apply(controllerType option);
  void showChoice(controllerType option);
  void applyToGasPedal(bool automaticGas);
  bool inMenu() const;
};

}  // namespace ot
