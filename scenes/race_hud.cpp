/*
 * Builds the on-screen display of a running race: speed streaks, readouts, the near-miss popup,
 * the rear-view mirror, the pedals and the camera and pause buttons. Components on the HUD object
 * receive the race director and pointers to the widgets they drive, so the builders only wire
 * things up and leave the updating to them. The mirror has a canvas of its own, apart from the
 * rest.
 */
#include <memory>

#include "platform/engine/camera.h"
#include "platform/racing/pedal_button.h"
#include "platform/racing/race_director.h"
#include "race/background_pause.h"
#include "race/brake.h"
#include "race/controls_hud.h"
#include "race/general.h"
#include "race/haptic_feedback.h"
#include "race/hud_readout.h"
#include "race/near_miss_popup.h"
#include "race/rear_view_mirror.h"
#include "race/secondary_brake.h"
#include "race/speed_streaks.h"
#include "scenes/race_ui.h"
#include "scenes/ui/ui_kit.h"

namespace ot {

namespace {

constexpr Color kPedal{1, 1, 1, 1};

// The button gets no click handler; its PedalButton component carries the role instead. The
// anchored button is returned so that callers can add more components.
Button* addPedal(GameObject* hud, const std::string& name, UiRect rect, const std::string& caption,
                 PedalButton::Role role, Anchors corner) {
  Button* button = ui::anchor(ui::makeButton(hud, name, rect, caption, "", {}, kPedal), corner);
  button->gameObject().addComponent<PedalButton>()->role = role;
  return button;
}

// The caption takes the strip from 6 to 30 and the value gets the rest, less a margin of 4. On a
// card 100 high the value is 66 high and ends at 96. Only the value label is returned, as the
// caption stays fixed.
Text* addReadout(GameObject* hud, const std::string& name, UiRect rect, const std::string& caption, Anchors corner) {
  GameObject* card = ui::anchor(ui::makePanel(hud, name + "Card", rect, ui::kBackdrop), corner);
  ui::makeLabel(card, "Caption", {0, 6, rect.w, 24}, caption, ui::kSmallSize, ui::kMutedText);
  Text* value = ui::makeLabel(card, name, {0, 30, rect.w, rect.h - 34}, "0", ui::kTitleSize, ui::kText);
  value->bold = true;
  return value;
}

void addReadouts(GameObject* hud, RaceDirector& director) {
  auto* readout = hud->addComponent<HudReadout>();
  readout->director = &director;
  readout->speedLabel = addReadout(hud, "Speed", {24, 20, 200, 100}, "KM/H", ui::kTopLeft);
  readout->distanceLabel = addReadout(hud, "Distance", {240, 20, 230, 100}, "DISTANCE", ui::kTopLeft);
  readout->scoreLabel = addReadout(hud, "Score", {1056, 20, 200, 100}, "SCORE", ui::kTopRight);
  // The time has no card or caption and starts empty, so it gets a plate directly behind its text.
  readout->timeLabel =
      ui::anchor(ui::makeLabel(hud, "TimeLeft", {540, 20, 200, 60}, "", ui::kTitleSize, ui::kAccent), ui::kTop);
  readout->timeLabel->plate = ui::kBackdrop;
}

void addNearMissPopup(GameObject* hud, RaceDirector& director) {
  Text* label = ui::makeLabel(hud, "NearMissPopup", {390, 150, 500, 70}, "", ui::kTitleSize, ui::kAccent);
  label->bold = true;
  label->plate = ui::kBackdrop;
  auto* popup = hud->addComponent<NearMissPopup>();
  popup->director = &director;
  popup->label = label;
  // The vibration component is added here as well and needs only the director.
  hud->addComponent<HapticFeedback>()->director = &director;
}

// The hood view's rear-view mirror on screen, over the car's own mirror at the top of the
// windscreen, fed by a low camera at the car's back.
constexpr int kMirrorWidth = 180;
constexpr int kMirrorHeight = 64;

// The camera is an object of the scene, not a child of the car, so RearViewMirror receives it
// together with the director, the frame and the image. Camera and frame both start switched off,
// which avoids drawing a second view until the mirror is wanted.
void addRearViewMirror(Scene& scene, RaceDirector& director) {
  GameObject* canvas = ui::makeCanvas(scene, "MirrorCanvas", 5);
  GameObject* frame = ui::makePanel(canvas, "RearViewMirror", {500, 100, 280, 114}, {0.08f, 0.08f, 0.1f, 1});
  auto* mirror = canvas->addComponent<RearViewMirror>();
  mirror->director = &director;
  mirror->frame = frame;
  mirror->image = ui::makeRawImage(frame, "View", {10, 10, 260, 94});
  auto* camera = scene.createObject("MirrorCamera")->addComponent<Camera>();
  camera->fieldOfView = 34;
  camera->farClip = 300;
  // The texture's shape is close to that of the view it fills, 180 / 64 = 2.81 against 260 / 94 =
  // 2.77, so the picture is hardly stretched.
  camera->targetTexture = std::make_shared<Texture>(Texture{kMirrorWidth, kMirrorHeight, {}});
  // A mirror swaps left and right, so the picture has to be flipped.
  camera->flipped = true;
  camera->setEnabled(false);
  mirror->camera = camera;
  frame->setActive(false);
}

constexpr int kSpeedStreaks = 12;

// Under the readouts, so the numbers stay clear; their places across the view move each frame.
void addSpeedStreaks(GameObject* hud, RaceDirector& director) {
  auto* streaks = hud->addComponent<SpeedStreaks>();
  streaks->director = &director;
  for (int i = 0; i < kSpeedStreaks; ++i) {
    // Stepping by 7 through 12 rows visits each row once in a scattered order, because 7 and 12
    // share no factor. The rows are 35 apart: the first streaks land at 170, 415, 240 and 485, and
    // the lowest row is 555. A count divisible by 7 would pile streaks onto the same rows.
    const float y = 170 + 420 * static_cast<float>((i * 7) % kSpeedStreaks) / kSpeedStreaks;
    Image* streak = ui::makeImage(hud, "SpeedStreak", {0, y, 60, 3}, {1, 1, 1, 0});
    streak->gameObject().setActive(false);
    streaks->streaks.push_back(streak);
  }
}

// ControlsHud receives the steering buttons as whole objects, but the brakes and the gas as pairs
// of graphic and caption. A new pedal has to join one of the two lists for the layout to know of
// it.
void addPedals(GameObject* hud) {
  auto* layout = hud->addComponent<ControlsHud>();
  for (Button* steer : {addPedal(hud, "Left", {24, 560, 130, 130}, "<", PedalButton::Role::Left, ui::kBottomLeft),
                        addPedal(hud, "Right", {170, 560, 130, 130}, ">", PedalButton::Role::Right, ui::kBottomLeft)})
    layout->steeringButtons.push_back(&steer->gameObject());
  Button* brake = addPedal(hud, "Brake", {930, 580, 130, 110}, "BRAKE", PedalButton::Role::Brake, ui::kBottomRight);
  brake->gameObject().addComponent<Brake>();
  Button* secondBrake =
      addPedal(hud, "SecondBrake", {24, 400, 130, 110}, "BRAKE", PedalButton::Role::Brake, ui::kBottomLeft);
  secondBrake->gameObject().addComponent<SecondaryBrake>();
  Button* gas = addPedal(hud, "Gas", {1090, 520, 160, 170}, "GAS", PedalButton::Role::Gas, ui::kBottomRight);
  // A pedal hidden by its mode takes its caption with it.
  for (Button* pedal : {brake, secondBrake, gas})
    layout->captions.push_back({pedal->targetGraphic, ui::captionOf(*pedal)});
}

}  // namespace

GameObject* buildRaceHud(Scene& scene, RaceDirector& director, General& general) {
  GameObject* hud = ui::makeCanvas(scene, "RaceHud", 10);
  // The arrows and the pad drive the car here; they move no focus over the pedals.
  hud->getComponent<Canvas>()->focusNavigation = false;
  addSpeedStreaks(hud, director);
  addReadouts(hud, director);
  addNearMissPopup(hud, director);
  addRearViewMirror(scene, director);
  addPedals(hud);
  ui::anchor(ui::makeButton(
                 hud, "CameraButton", {1100, 136, 150, 80}, "CAMERA", "RaceDirector.CameraButton",
                 [&director] { director.CameraButton(); }, ui::kCard, ui::kText),
             ui::kTopRight);
  Button* pause = ui::anchor(ui::makeButton(hud, "PauseButton", {1170, 230, 80, 80}, "II", "RaceDirector.PauseButton",
                                            [&director] { director.PauseButton(); }),
                             ui::kTopRight);
  // One press runs two handlers, the director's and General's; the resume button on the pause
  // panel is paired in the same way.
  pause->addHandler("General.PauseGame", [&general] { general.PauseGame(); });
  ui::answering(pause, Shortcut::Pause);
  hud->addComponent<BackgroundPause>()->pauseButton = pause;
  // The HUD is returned active, unlike the pause and end canvases, which start hidden.
  return hud;
}

}  // namespace ot
