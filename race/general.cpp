/*
 * Prepares a race scene, then watches the shared race flags and turns them into captions. The
 * flags live in cross-scene state: start() clears them, LevelManager raises levelComplete, and
 * update() polls them each frame. The first result labelled sets once, which blocks the other set
 * of captions, so a target met after a crash gets only the extra short line. The button handlers
 * change volumes, the pause flag, the quit panel and the scene.
 */
#include "race/general.h"

#include "platform/definitions/save_keys.h"
#include "platform/definitions/scene_names.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/image.h"
#include "platform/engine/inspector.h"
#include "platform/engine/material.h"
#include "platform/engine/text.h"
#include "platform/racing/kit_settings.h"
#include "platform/store/save_store.h"
#include "save/cross_scene_state.h"

namespace ot {

void General::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("quitPanel", quitPanel);
  in.field("mainMenuLabel", mainMenuLabel);
  in.field("levelcompleteLabel", levelcompleteLabel);
  in.field("once", once);
  in.value("body", [this] {
    if (!body) return InspectValue{};
    return InspectValue{std::vector<double>{body->color.r, body->color.g, body->color.b, body->color.a}};
  });
  in.value("IconSprite", [this] { return InspectValue{static_cast<int64_t>(IconSprite.size())}; });
  in.field("IconContainer", IconContainer);
  in.field("IconContainer2", IconContainer2);
  in.field("targetMetLabel", targetMetLabel);
  in.handler("PauseGame", [this] { PauseGame(); });
  in.handler("Resume", [this] { Resume(); });
  in.handler("MainMenu", [this] { MainMenu(); });
  in.handler("QuitGameButton", [this] { QuitGameButton(); });
  in.handler("QuitGameYes", [this] { QuitGameYes(); });
  in.handler("QuitGameNo", [this] { QuitGameNo(); });
  in.handler("RestartGame", [this] { RestartGame(); });
  in.handler("OptionsButton", [this] { OptionsButton(); });
  in.handler("OptionsBackButton", [this] { OptionsBackButton(); });
  in.handler("ClickBanner", [this] { ClickBanner(); });
  in.handler("ShowAd", [this] { ShowAd(); });
  in.handler("Ad11", [this] { Ad11(); });
  in.handler("Ad22", [this] { Ad22(); });
  in.handler("Ad33", [this] { Ad33(); });
}

void General::awake() { KitSettings::of(engine()).mobileInput = true; }

void General::start() {
  const Color& chosen = crossScene().menu.SelectedColor;
  // Before any painted car was chosen the colour is fully transparent: the car keeps its own.
  if (body && chosen.a > 0) body->color = chosen;
  engine().audio().masterVolume = engine().prefs().getFloat(keys::kSound);
  // These flags outlast a scene, so without the reset the last race's result would be labelled on
  // the first update.
  auto& race = crossScene().race;
  race.gameOver = false;
  race.levelComplete = false;
  race.ISPaused = false;
}

void General::update() {
  const auto& race = crossScene().race;
  // Game over is tested first: if both flags rise before the same update, it takes the captions
  // and sets once, so the level-complete branch is skipped.
  if (race.gameOver && !once) labelGameOver();
  if (race.levelComplete && !once) labelLevelComplete();
  if (race.gameOver && race.levelComplete) noteTargetMetAfterCrash();
}

void General::noteTargetMetAfterCrash() {
  // The label's active state doubles as the done mark, so the text is written once; the label has
  // to start inactive for this to run at all.
  if (!targetMetLabel || targetMetLabel->gameObject().activeSelf()) return;
  targetMetLabel->text = "TARGET MET: THE LEVEL COUNTS AS COMPLETE";
  targetMetLabel->gameObject().setActive(true);
}

void General::labelGameOver() {
  markFirstRace();
  // Outside the levels scene only the first-race mark and once are set.
  if (inLevelsScene()) {
    if (mainMenuLabel) mainMenuLabel->text = "RESTART";
    showIcon(IconContainer, 0);
    if (levelcompleteLabel) levelcompleteLabel->text = "GAMEOVER";
  }
  once = true;
}

void General::labelLevelComplete() {
  markFirstRace();
  if (inLevelsScene()) {
    crossScene().menu.check = true;
    // With levelDone set, the menu label keeps the text it had.
    if (!crossScene().race.levelDone && mainMenuLabel) mainMenuLabel->text = "NEXT LEVEL";
    if (levelcompleteLabel) levelcompleteLabel->text = "LEVEL COMPLETE";
    showIcon(IconContainer2, 1);
  }
  once = true;
}

void General::showIcon(Image* container, size_t sprite) {
  // A missing container or a sprite list that is too short leaves the picture as it is.
  if (!container || sprite >= IconSprite.size()) return;
  container->sprite = IconSprite[sprite];
  container->gameObject().setActive(true);
}

void General::markFirstRace() {
  // Only races outside the levels scene get past this line, and the key is written only if absent,
  // so later races leave the store alone.
  if (engine().scenes().isLoaded(scenes::kLevels)) return;
  SaveStore& prefs = engine().prefs();
  if (!prefs.hasKey(keys::kFirstRacePlayed)) prefs.setInt(keys::kFirstRacePlayed, 1);
}

bool General::inLevelsScene() const {
  const Scene* active = engine().scenes().activeScene();
  return active && active->buildIndex() == scenes::kLevelsIndex;
}

void General::setVolumes(float menuVolume, float otherVolume) {
  // Volumes are set outright and the earlier ones are not kept: pausing leaves only sources tagged
  // Menu audible, and resuming puts every source at 1.
  for (AudioSource* source : engine().findObjectsOfType<AudioSource>())
    source->volume = source->gameObject().tag == "Menu" ? menuVolume : otherVolume;
}

void General::PauseGame() {
  setVolumes(1, 0);
  crossScene().race.ISPaused = true;
}

void General::Resume() {
  setVolumes(1, 1);
  crossScene().race.ISPaused = false;
}

void General::MainMenu() {
  // Set before the load is requested, so the value is in place when the loading scene starts.
  crossScene().loading.leveltoload = 1;
  engine().scenes().loadScene(scenes::kLoadingIndex);
}

// What opens the quit panel is ours to choose: a button of the pause panel.
void General::QuitGameButton() {
  if (quitPanel) quitPanel->setActive(true);
}

void General::QuitGameYes() { engine().application().quit(); }

// Back to the pause panel when it is still up: the race stays stopped until it is resumed.
void General::QuitGameNo() {
  if (!crossScene().race.ISPaused) engine().time().setTimeScale(1);
  if (quitPanel) quitPanel->setActive(false);
}

}  // namespace ot
