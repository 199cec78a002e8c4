#pragma once
#include "platform/engine/component.h"

namespace ot {

class Button;

// A race the player leaves for another app is paused when it goes to the background, as
// if its pause button had been pressed, so the pause panel is up on the way back. A race
// already paused or over is left as it is.
class BackgroundPause : public Component {
 public:
  std::string_view className() const override { return "BackgroundPause"; }
  void inspect(Inspector& in) override;
  void onApplicationPause(bool paused) override;

  Button* pauseButton = nullptr;
};

}  // namespace ot
