#pragma once
#include "platform/engine/component.h"

namespace ot {

class Button;

// An on-screen pedal or steering button. It is held while a finger is on its Button, or
// permanently while `forceHeld` is set (automatic gas).
class PedalButton : public Component {
 public:
  enum class Role { Gas, Brake, Left, Right };

  std::string_view className() const override { return "PedalButton"; }
  void inspect(Inspector& in) override;
  void start() override;
  void update() override;

  Role role = Role::Gas;
  bool held = false;
  bool forceHeld = false;

 private:
  Button* button_ = nullptr;  // found at start
};

}  // namespace ot
