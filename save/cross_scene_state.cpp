/*
 * Keeps one state per thread and gives the inspector's table a reader for each field listed here.
 */
#include "save/cross_scene_state.h"

#include "platform/engine/inspector.h"

namespace ot {

void registerCrossSceneFields(StaticFields& table) {
  // The readers below refer to the calling thread's state, so they must not be used after that
  // thread ends.
  CrossSceneState& s = crossScene();
  auto add = [&table](const char* cls, const char* member, auto& ref) {
    // Captures the field by reference, so a later read sees its current value, even after reset(),
    // which assigns in place.
    table.add(cls, member, [&ref] {
      using T = std::decay_t<decltype(ref)>;
      // Chosen at compile time: a type other than bool or int must have r, g, b and a.
      if constexpr (std::is_same_v<T, bool>)
        return InspectValue{ref};
      else if constexpr (std::is_same_v<T, int>)
        return InspectValue{static_cast<int64_t>(ref)};
      else
        return InspectValue{std::vector<double>{ref.r, ref.g, ref.b, ref.a}};
    });
  };
  add("MenuScript", "selectedCar", s.menu.selectedCar);
  add("MenuScript", "carcounter", s.menu.carcounter);
  add("MenuScript", "SelectedColor", s.menu.SelectedColor);
  add("MenuScript", "check", s.menu.check);
  add("MenuScript", "spoiler", s.menu.spoiler);
  add("MenuScript", "color", s.menu.color);
  add("MenuScript", "hood", s.menu.hood);
  add("MenuScript", "neon", s.menu.neon);
  add("MenuScript", "rim", s.menu.rim);
  add("LoadingScript", "leveltoload", s.loading.leveltoload);
  add("LevelManager", "levelNumber", s.levels.levelNumber);
  add("General", "gameOver", s.race.gameOver);
  add("General", "levelComplete", s.race.levelComplete);
  add("General", "ISPaused", s.race.ISPaused);
  add("Scriptt", "levelDone", s.race.levelDone);
  add("FreeCash", "check", s.singletons.freeCashCheck);
}

// One per thread: the game runs on one, and a leaderboard server replays runs on several
// at once, each in a game of its own.
CrossSceneState& crossScene() {
  // Built with the default values on a thread's first call.
  thread_local CrossSceneState state;
  return state;
}

}  // namespace ot
