#pragma once
#include <SDL2/SDL.h>

#include <map>
#include <set>
#include <string>

#include "platform/engine/pad.h"
#include "platform/render/pad_dead_zone.h"

namespace ot {

// Game controllers plugged in or pulled out while the game runs, turned into the engine's
// pad state by SDL's game-controller names. Every pad drives the same state; one pulled out
// lets go of what it held.
class WindowPads {
 public:
  static constexpr float kStickDeadZone = kPadStickDeadZone;
  static constexpr float kTriggerDeadZone = kPadTriggerDeadZone;

  ~WindowPads();
  // Opens the pads present at start (SDL reports them as added too); false when SDL's
  // game-controller part cannot start.
  bool open();
  void handle(const SDL_Event& event, Pad& pad);
  // An axis reading of SDL (-32768..32767) as -1..1 past the dead zone.
  static float axisValue(SDL_GameControllerAxis axis, Sint16 raw);

 private:
  struct Held {
    SDL_GameController* controller = nullptr;
    std::set<std::string> buttons;
    std::set<std::string> axes;
  };

  void added(int deviceIndex);
  void removed(SDL_JoystickID id, Pad& pad);

  std::map<SDL_JoystickID, Held> pads_;
};

}  // namespace ot
