/*
 * Keeps the open controllers by SDL instance id and passes their buttons and axes on to one shared
 * Pad. Each entry also remembers the buttons it holds and the axes it has moved, so that removed
 * can undo them without waiting for release events.
 */
#include "platform/render/window_pads.h"

#include <algorithm>

namespace ot {

WindowPads::~WindowPads() {
  for (auto& [id, held] : pads_) SDL_GameControllerClose(held.controller);
}

bool WindowPads::open() { return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }

float WindowPads::axisValue(SDL_GameControllerAxis axis, Sint16 raw) {
  // -32768 / 32767 falls just below -1, so it is clamped.
  float value = std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
  bool trigger = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
  return pastDeadZone(value, trigger ? kTriggerDeadZone : kStickDeadZone);
}

void WindowPads::handle(const SDL_Event& e, Pad& pad) {
  switch (e.type) {
    // For an added device, which is a device index; in the other events it is the instance id that
    // keys pads_.
    case SDL_CONTROLLERDEVICEADDED: added(e.cdevice.which); return;
    case SDL_CONTROLLERDEVICEREMOVED: removed(e.cdevice.which, pad); return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      auto it = pads_.find(e.cbutton.which);
      const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button));
      // Events of a pad that is not open, or of a button SDL has no name for, are ignored.
      if (it == pads_.end() || !name) return;
      if (e.type == SDL_CONTROLLERBUTTONDOWN) {
        it->second.buttons.insert(name);
        pad.press(name);
      } else {
        it->second.buttons.erase(name);
        pad.release(name);
      }
      return;
    }
    case SDL_CONTROLLERAXISMOTION: {
      auto it = pads_.find(e.caxis.which);
      auto axis = static_cast<SDL_GameControllerAxis>(e.caxis.axis);
      const char* name = SDL_GameControllerGetStringForAxis(axis);
      if (it == pads_.end() || !name) return;
      it->second.axes.insert(name);
      pad.setAxis(name, axisValue(axis, e.caxis.value));
      return;
    }
    default: return;
  }
}

void WindowPads::added(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // Opening an open controller again only raises SDL's reference count, so this close gives back
  // the extra reference and the pad stays open.
  if (pads_.count(id)) return SDL_GameControllerClose(controller);
  pads_[id].controller = controller;
}

void WindowPads::removed(SDL_JoystickID id, Pad& pad) {
  auto it = pads_.find(id);
  if (it == pads_.end()) return;
  for (const std::string& button : it->second.buttons) pad.release(button);
  for (const std::string& axis : it->second.axes) pad.setAxis(axis, 0);
  SDL_GameControllerClose(it->second.controller);
  pads_.erase(it);
}

}  // namespace ot
