#pragma once
#include "app/game_session.h"
#include "platform/engine/event_system.h"
#include "platform/engine/focus_navigator.h"

namespace ot {

// One frame of the running game as every window runs it, once the frame's input is set:
// the touches act on the widgets, then the keys and pad on the focused one (a click sounds),
// the engine runs, the ad network catches up with the game's clock and the sound follows the
// audio sources. Sound is the platform's sound output (sync, click), or null without one.
template <class Sound>
void runGameFrame(GameSession& session, EventSystem& events, double seconds, Sound* sound) {
  Engine& engine = session.engine();
  FocusNavigator& navigator = FocusNavigator::of(engine);
  int clicksBefore = events.clickCount() + navigator.clickCount();
  events.process(engine);
  navigator.process(engine);
  if (sound && events.clickCount() + navigator.clickCount() != clicksBefore) sound->click(engine);
  engine.frame(seconds);
  session.network().advanceClock(engine.time().unscaledTime());
  if (sound) sound->sync(engine);
}

}  // namespace ot
