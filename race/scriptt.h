#pragma once
#include "platform/engine/component.h"

namespace ot {

// Once the level's target is met, marks the level as done for the end-of-race buttons and
// swaps the captions of the game-over canvas's main-menu and restart buttons.
class Scriptt : public Component {
 public:
  std::string_view className() const override { return "Scriptt"; }
  void inspect(Inspector& in) override;
  void start() override;
  void update() override;

  GameObject* NextLevel = nullptr;  // the main-menu button; replays the level once done
  GameObject* Restart = nullptr;    // the restart button; goes on to the next level once done
  bool once = false;

 private:
  static void setCaption(GameObject* button, const char* caption);
};

}  // namespace ot
