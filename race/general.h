#pragma once
#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace ot {

class Image;
class Text;
struct Material;

// The screen controller of every race scene: paints the car, applies the saved volume and
// clears the race flags at start, serves the pause panel, and labels the game-over canvas
// of the levels scene as a game over or a level complete.
class General : public Component {
 public:
  std::string_view className() const override { return "General"; }
  void inspect(Inspector& in) override;
  void awake() override;
  void start() override;
  void update() override;

  void PauseGame();
  void Resume();
  void MainMenu();
  void QuitGameButton();
  void QuitGameYes();
  void QuitGameNo();
  // Kept for the buttons of the race UI that bind them; they do nothing.
  void RestartGame() {}
  void OptionsButton() {}
  void OptionsBackButton() {}
  void ClickBanner() {}
  void ShowAd() {}
  void Ad11() {}
  void Ad22() {}
  void Ad33() {}

  GameObject* quitPanel = nullptr;
  Text* mainMenuLabel = nullptr;
  Text* levelcompleteLabel = nullptr;
  bool once = false;
  Material* body = nullptr;
  std::vector<std::string> IconSprite;
  Image* IconContainer = nullptr;
  Image* IconContainer2 = nullptr;
  // A crash keeps the game-over captions even when the level's target is met after all (the
  // timed target of level 1 can be); this short line says that the level counts.
  Text* targetMetLabel = nullptr;

 private:
  void labelGameOver();
  void labelLevelComplete();
  void noteTargetMetAfterCrash();
  void markFirstRace();
  void showIcon(Image* container, size_t sprite);
  bool inLevelsScene() const;
  void setVolumes(float menuVolume, float otherVolume);
};

}  // namespace ot
