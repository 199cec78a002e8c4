#pragma once
#include <cstdint>

#include "platform/engine/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"

namespace ot {

class StaticFields;

// The fields that travel from one scene to the next and live as long as the process. The
// members carry the names of the classes that own them in the game (MenuScript.selectedCar
// is menu.selectedCar); the inspector shows them under those class names.
struct CrossSceneState {
  struct Menu {
    int selectedCar = 0;
    int carcounter = 0;
    Color SelectedColor{0, 0, 0, 0};
    bool check = false;
    bool spoiler = false;
    bool color = true;
    bool hood = false;
    bool neon = false;
    bool rim = false;
  } menu;
  struct Loading {
    int leveltoload = 0;
  } loading;
  struct Levels {
    int levelNumber = 0;
  } levels;
  struct Race {
    bool gameOver = false;
    bool levelComplete = false;
    bool ISPaused = false;
    bool levelDone = false;  // Scriptt.levelDone
  } race;
  struct Daily {
    bool active = false;  // the race loading or running is today's daily run
    int day = 0;          // its date, yyyymmdd
    uint32_t seed = 0;    // its traffic seed
  } daily;
  struct Singletons {
    Handle<GameObject> smoothCameraTarget;  // SmoothCamera.target
    Handle<AudioSource> dingSound;          // Scoreboard.DingSound
    bool freeCashCheck = false;             // FreeCash.check
  } singletons;

  // Back to the values at process start (tests).
  void reset() { *this = CrossSceneState{}; }
};

// The one process-wide instance.
CrossSceneState& crossScene();

// Makes the fields readable under their class names in one engine's table.
void registerCrossSceneFields(StaticFields& table);

}  // namespace ot
