#pragma once
#include "platform/engine/component.h"

namespace ot {

class Widget;

// The credits roll: scrolls its text upwards and returns to the menu at the end of the roll
// or on the back key.
class Credits : public Component {
 public:
  std::string_view className() const override { return "Credits"; }
  void inspect(Inspector& in) override;
  void start() override;
  void update() override;

  Widget* scrollContent = nullptr;
  float scrollSpeed = 60;  // reference pixels per second
  float endY = -900;       // content position at which the roll has ended

 private:
  void backToMenu();
  bool leaving_ = false;
};

}  // namespace ot
