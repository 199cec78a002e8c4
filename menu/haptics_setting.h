#pragma once
#include "platform/engine/component.h"

namespace ot {

class Text;

// The settings' vibration switch: it turns the race's buzzes on and off and keeps the choice
// in the save (absent: on).
class HapticsSetting : public Component {
 public:
  std::string_view className() const override { return "HapticsSetting"; }
  void inspect(Inspector& in) override;
  void start() override;

  void Toggle();
  bool on() const;

  Text* caption = nullptr;

 private:
  void show();
};

}  // namespace ot
