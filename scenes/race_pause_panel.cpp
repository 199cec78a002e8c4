/*
 * Builds the pause canvas: a shade, a card with the race actions, the choice of controls, a slot
 * for a native ad and the question asked before quitting. Buttons call the race director or
 * General, and resuming calls both. The canvas is switched off once everything is in place, so it
 * must be activated to be seen.
 */
#include <array>

#include "ads/native_ad_pause.h"
#include "platform/racing/race_director.h"
#include "race/controller_type_menu.h"
#include "race/general.h"
#include "race/settings.h"
#include "scenes/content/control_modes.h"
#include "scenes/native_ad_widgets.h"
#include "scenes/race_ui.h"
#include "scenes/ui/ui_kit.h"

namespace ot {

namespace {

// The name only labels the child object; the type decides both the caption, through
// controlModeName, and what the option selects.
struct ControlOption {
  const char* name;
  ControllerTypeMenu::controllerType type;
};

constexpr std::array<ControlOption, 3> kControlOptions{{
    {"TiltAutoGas", ControllerTypeMenu::keypad},
    {"TiltPedal", ControllerTypeMenu::accelerometer},
    {"Buttons", ControllerTypeMenu::buttons},
}};

// The chosen option turns bright yellow: its caption sits on a dark plate to stay readable.
constexpr Color kCaptionPlate{0.05f, 0.05f, 0.07f, 0.85f};

// Works in two passes, because each option needs the images of all three buttons. Handing them
// over inside the first loop would give the earlier options null entries for buttons not yet made.
void addControlChoice(GameObject* card) {
  GameObject* settings = ui::makePanel(card, "Settings", {40, 330, 620, 130}, Color{0, 0, 0, 0});
  settings->addComponent<Settings>();
  ui::makeLabel(settings, "Title", {0, 0, 620, 36}, "CONTROLS", ui::kSmallSize, ui::kMutedText);
  std::array<Image*, 3> images{};
  std::array<ControllerTypeMenu*, 3> options{};
  for (size_t i = 0; i < kControlOptions.size(); ++i) {
    // The buttons start at 0, 210 and 420 and are 200 wide, so the last one ends at 620, the width
    // of the panel.
    float x = static_cast<float>(i) * 210;
    auto* option = settings->createChild(kControlOptions[i].name)->addComponent<ControllerTypeMenu>();
    option->_controllerType = kControlOptions[i].type;
    Button* button = ui::makeButton(
        &option->gameObject(), "Option", {x, 44, 200, 80}, controlModeName(kControlOptions[i].type),
        "ControllerTypeMenu[" + std::to_string(i) + "].OnClick", [option] { option->OnClick(); }, ui::kCard, ui::kText);
    Text* caption = ui::captionOf(*button);
    caption->fontSize = ui::kSmallSize;
    caption->plate = kCaptionPlate;
    images[i] = button->targetGraphic;
    options[i] = option;
  }
  for (ControllerTypeMenu* option : options) option->controllerImgaes = images;
}

// The panel hangs on the canvas rather than on the card, so its place is measured from the screen:
// 390 on either side of its 500 width. The Back shortcut answers No, so backing out never quits.
GameObject* addQuitPanel(GameObject* canvas, General& general) {
  GameObject* quit = ui::makePanel(canvas, "QuitPanel", {390, 230, 500, 260}, ui::kCard);
  ui::makeLabel(quit, "Question", {0, 30, 500, 60}, "QUIT THE GAME?", ui::kTitleSize);
  ui::makeButton(
      quit, "Yes", {40, 150, 200, 80}, "YES", "General.QuitGameYes", [&general] { general.QuitGameYes(); }, ui::kDanger,
      ui::kText);
  ui::answering(
      ui::makeButton(quit, "No", {260, 150, 200, 80}, "NO", "General.QuitGameNo", [&general] { general.QuitGameNo(); }),
      Shortcut::Back);
  quit->setActive(false);
  return quit;
}

}  // namespace

GameObject* buildPausePanel(Scene& scene, RaceDirector& director, General& general) {
  GameObject* canvas = ui::makeCanvas(scene, "PausePanel", 20);
  ui::anchor(ui::makeImage(canvas, "Shade", {0, 0, 1280, 720}, Color{0, 0, 0, 0.55f}), ui::kCover);
  // Tall enough for the native ad under the controls.
  GameObject* card = ui::makePanel(canvas, "Card", {290, 30, 700, 660}, ui::kBackdrop);
  ui::makeLabel(card, "Title", {0, 20, 700, 60}, "PAUSED", ui::kTitleSize, ui::kAccent)->bold = true;
  // Resuming has to undo both halves of the pause button, so General's handler is added beside the
  // director's.
  Button* resume = ui::makeButton(card, "Resume", {40, 110, 300, 90}, "RESUME", "RaceDirector.ResumeButton",
                                  [&director] { director.ResumeButton(); });
  resume->addHandler("General.Resume", [&general] { general.Resume(); });
  // Esc, B and Start close the panel as they opened it.
  ui::answering(ui::answering(resume, Shortcut::Back), Shortcut::Pause);
  ui::makeButton(
      card, "MainMenu", {360, 110, 300, 90}, "MAIN MENU", "General.MainMenu", [&general] { general.MainMenu(); },
      ui::kSecondary, ui::kText);
  ui::makeButton(
      card, "Camera", {40, 220, 200, 90}, "CAMERA", "RaceDirector.CameraButton",
      [&director] { director.CameraButton(); }, ui::kCard, ui::kText);
  ui::makeButton(
      card, "Recentre", {250, 220, 200, 90}, "Recentre", "RaceDirector.RecentreButton",
      [&director] { director.RecentreButton(); }, ui::kCard, ui::kText);
  ui::makeButton(
      card, "Quit", {460, 220, 200, 90}, "QUIT", "General.QuitGameButton", [&general] { general.QuitGameButton(); },
      ui::kDanger, ui::kText);
  addControlChoice(card);
  // The ad's object is both the holder of the widgets and the owner of the component that receives
  // their pointers. The controls end at 460 and the ad runs from 480 to 640, which leaves 20 below
  // it on the 660 high card.
  GameObject* nativeAd = card->createChild("NativeAd");
  buildNativeAdWidgets(*nativeAd->addComponent<NativeAdPause>(), nativeAd, {40, 480, 620, 160});
  general.quitPanel = addQuitPanel(canvas, general);
  canvas->setActive(false);
  return canvas;
}

}  // namespace ot
