/*
 * Builds the menu's dialogs: settings, the import question, the quit question and free cash. Each
 * is a layer from menuDialog that is stored in a MenuScript field, with its widgets placed on the
 * layer's card in coordinates relative to that card. Most buttons call MenuScript methods, while
 * controls, vibration and the player's name are handled by components of their own. In each dialog
 * the button that leaves things as they are also answers the Back shortcut.
 */
#include <array>

#include "menu/haptics_setting.h"
#include "menu/name_editor.h"
#include "platform/engine/slider.h"
#include "platform/racing/tilt_calibration.h"
#include "race/controller_type_menu.h"
#include "scenes/content/control_modes.h"
#include "scenes/menu_layout.h"
#include "scenes/menu_rewards.h"
#include "scenes/menu_widgets.h"

namespace ot {

using namespace ui;

namespace {

constexpr UiRect kCardRect{290, 80, 700, 560};
// Wide enough for a second column beside the sound and control choices, tall enough for
// the quality row under the frame rate.
constexpr UiRect kSettingsRect{60, 20, 1160, 680};

// Builds one button per control mode, each with its own ControllerTypeMenu. The loop index serves
// as the enum value, the image slot and the argument to controlModeName, so the three orders must
// agree. The captions array only names the objects; the text shown comes from controlModeName.
void buildControlOptions(GameObject* card) {
  makeLabel(card, "ControlsLabel", {40, 220, 620, 40}, "CONTROLS", kSmallSize, kMutedText, TextAlign::Left);
  const char* captions[] = {"TILT + AUTO", "TILT", "BUTTONS"};
  std::array<Image*, 3> images{};
  std::array<ControllerTypeMenu*, 3> options{};
  for (int i = 0; i < 3; ++i) {
    // Made without a handler, because the component that handles the click can only be added once
    // the button's object exists. The buttons start at x 40, 255 and 470, the last ending at 660.
    Button* button = makeButton(card, std::string("Controls") + captions[i], {40 + i * 215.0f, 266, 190, 90},
                                controlModeName(i), "", nullptr, kLocked, kAccentText);
    captionOf(*button)->fontSize = kSmallSize;
    options[static_cast<size_t>(i)] = button->gameObject().addComponent<ControllerTypeMenu>();
    options[static_cast<size_t>(i)]->_controllerType = static_cast<ControllerTypeMenu::controllerType>(i);
    images[static_cast<size_t>(i)] = button->targetGraphic;
    ControllerTypeMenu* option = options[static_cast<size_t>(i)];
    button->addHandler("ControllerTypeMenu.OnClick", [option] { option->OnClick(); });
  }
  // Each option gets all three images, not just its own, so this has to wait until the loop above
  // has filled the array.
  for (ControllerTypeMenu* option : options) option->controllerImgaes = images;
}

// The right-hand column of the settings card: tilt calibration and the frame rate.
void buildTiltSettings(MenuScript& menu, GameObject* card) {
  makeLabel(card, "TiltLabel", {720, 110, 400, 40}, "TILT SENSITIVITY", kSmallSize, kMutedText, TextAlign::Left);
  // The slider's callback ignores the value passed to it: MenuScript has the bar in a field and is
  // only told that something changed.
  menu.tiltSensitivityBar =
      makeSlider(card, "TiltSensitivityBar", {720, 148, 400, 64}, "MenuScript.TiltSensitivitySlider",
                 [&menu](float) { menu.TiltSensitivitySlider(); });
  // The range comes from TiltCalibration, so the slider's ends follow the limits set there.
  menu.tiltSensitivityBar->minValue = TiltCalibration::kMinSensitivity;
  menu.tiltSensitivityBar->maxValue = TiltCalibration::kMaxSensitivity;
  menuButton(menu, card, "RecentreTiltButton", {720, 226, 400, 80}, "Recentre", &MenuScript::RecentreTiltButton,
             kSecondary, kText);
}

// One button of a choice row: its object name, the text on it, the MenuScript method it calls and
// its place on the card.
struct ChoiceOption {
  const char* handler;
  const char* caption;
  void (MenuScript::*method)();
  UiRect rect;
};

// A row of buttons of which the chosen one shows bright; their images go to `images`.
template <size_t N>
void buildChoiceRow(MenuScript& menu, GameObject* card, const ChoiceOption (&options)[N],
                    std::array<Image*, N>& images) {
  // Images are stored in option order, so index i in the MenuScript array belongs to option i. N
  // is deduced from both arrays, so a row with more or fewer options than the array has slots does
  // not compile.
  for (size_t i = 0; i < N; ++i)
    images[i] = menuButton(menu, card, options[i].handler, options[i].rect, options[i].caption, options[i].method,
                           kLocked, kAccentText)
                    ->targetGraphic;
}

void buildFrameRateOptions(MenuScript& menu, GameObject* card) {
  makeLabel(card, "FrameRateLabel", {720, 330, 400, 40}, "FRAME RATE", kSmallSize, kMutedText, TextAlign::Left);
  const ChoiceOption options[] = {
      {"FrameRate30Button", "30", &MenuScript::FrameRate30Button, {720, 376, 105, 80}},
      {"FrameRate60Button", "60", &MenuScript::FrameRate60Button, {840, 376, 105, 80}},
      {"FrameRateDisplayButton", "DISPLAY", &MenuScript::FrameRateDisplayButton, {960, 376, 160, 80}},
  };
  // The order here fixes which slot each rate takes in frameRateImages: 30 is 0, 60 is 1 and
  // DISPLAY is 2.
  buildChoiceRow(menu, card, options, menu.frameRateImages);
  makeLabel(card, "BatteryNote", {720, 460, 400, 30}, "Saves battery", kSmallSize, kMutedText, TextAlign::Left);
}

// How sharp the page draws: a slow phone trades pixels for frames.
void buildQualityOptions(MenuScript& menu, GameObject* card) {
  makeLabel(card, "QualityLabel", {720, 500, 400, 36}, "QUALITY", kSmallSize, kMutedText, TextAlign::Left);
  const ChoiceOption options[] = {
      {"QualityLowButton", "LOW", &MenuScript::QualityLowButton, {720, 540, 120, 80}},
      {"QualityMediumButton", "MEDIUM", &MenuScript::QualityMediumButton, {850, 540, 150, 80}},
      {"QualityHighButton", "HIGH", &MenuScript::QualityHighButton, {1010, 540, 110, 80}},
  };
  // Fills qualityImages in the order LOW, MEDIUM, HIGH.
  buildChoiceRow(menu, card, options, menu.qualityImages);
}

// Below the frame rate: the phone's vibration on near misses and crashes.
void buildHapticsSwitch(GameObject* card) {
  // The component sits on the card rather than on the button, and the click handler keeps a
  // pointer to it, so it must live as long as the button.
  auto* setting = card->addComponent<HapticsSetting>();
  Button* button = ui::makeButton(
      card, "HapticsButton", {40, 564, 300, 80}, "VIBRATION ON", "HapticsSetting.Toggle",
      [setting] { setting->Toggle(); }, kSecondary, kText);
  setting->caption = ui::captionOf(*button);
}

// Beside the vibration: the name the leaderboard shows, and the way to change it.
void buildNameRow(GameObject* card) {
  auto* editor = card->addComponent<NameEditor>();
  Button* button = ui::makeButton(
      card, "NameButton", {360, 564, 300, 80}, "", "NameEditor.Open", [editor] { editor->Open(); }, kSecondary, kText);
  makeLabel(&button->gameObject(), "NameTag", {0, 6, 300, 26}, "NAME", kSmallSize, kMutedText);
  // The longest name fits at the small size.
  editor->nameLabel = ui::captionOf(*button);
  // The caption is moved down to 30 and made 44 tall, which leaves the top of the 80-unit button,
  // 6 to 32, to the small NAME tag.
  editor->nameLabel->position = {0, 30};
  editor->nameLabel->size = {300, 44};
  editor->nameLabel->fontSize = kSmallSize;
  editor->nameLabel->bold = true;
}

// The left column runs from x 40 to 660 and the right one from 720 to 1120. The builders use fixed
// rows on the same card: sound from 110, controls from 220, progress codes from 364, privacy and
// close from 452, vibration and name from 564. Moving one row means checking its neighbours in the
// other builders.
void buildSettings(MenuScript& menu, GameObject* canvas) {
  GameObject* layer = menuDialog(canvas, "SettingsSprite", kSettingsRect, "SETTINGS");
  menu.settingsSprite = layer;
  GameObject* card = dialogCard(layer);
  makeLabel(card, "SoundLabel", {40, 110, 620, 40}, "SOUND", kSmallSize, kMutedText, TextAlign::Left);
  menu.soundBar = makeSlider(card, "SoundBar", {40, 148, 620, 64}, "MenuScript.ValueChangedSlider",
                             [&menu](float) { menu.ValueChangedSlider(); });
  buildControlOptions(card);
  buildTiltSettings(menu, card);
  buildFrameRateOptions(menu, card);
  buildQualityOptions(menu, card);
  buildHapticsSwitch(card);
  buildNameRow(card);
  menuButton(menu, card, "ExportProgressButton", {40, 364, 300, 80}, "Export progress",
             &MenuScript::ExportProgressButton, kSecondary, kText);
  menuButton(menu, card, "ImportProgressButton", {360, 364, 300, 80}, "Import progress",
             &MenuScript::ImportProgressButton, kSecondary, kText);
  // Fits the 28 units between the row that ends at 532 and the vibration row at 564, so it holds a
  // single small line.
  menu.progressCodeMessage = makeLabel(card, "ProgressCodeMessage", {40, 532, 620, 28}, "", kSmallSize, kMutedText);
  menuButton(menu, card, "PrivacyPolicyLink", {40, 452, 300, 80}, "PRIVACY POLICY", &MenuScript::PrivacyPolicyLink,
             kSecondary, kText);
  answering(menuButton(menu, card, "SettingsBackButton", {360, 452, 300, 80}, "CLOSE", &MenuScript::SettingsBackButton),
            Shortcut::Back);
}

// Asks before an imported code replaces the save, saying what the code holds.
void buildImportProgress(MenuScript& menu, GameObject* canvas) {
  UiRect rect{290, 180, 700, 360};
  GameObject* layer = menuDialog(canvas, "ImportProgressPanel", rect, "IMPORT PROGRESS?");
  menu.importProgressPanel = layer;
  GameObject* card = dialogCard(layer);
  // Filled in later by MenuScript, since the wording depends on the imported code. The width is
  // the card's 700 less a margin of 30 on either side.
  menu.importProgressQuestion = makeLabel(card, "Question", {30, 90, rect.w - 60, 120}, "", kBodySize, kMutedText);
  menuButton(menu, card, "ImportProgressYesButton", {40, 230, 300, 96}, "REPLACE", &MenuScript::ImportProgressYesButton,
             kDanger, kText);
  // Back means KEEP MINE, so leaving the dialog by key or pad does not replace the save.
  answering(menuButton(menu, card, "ImportProgressNoButton", {360, 230, 300, 96}, "KEEP MINE",
                       &MenuScript::ImportProgressNoButton),
            Shortcut::Back);
}

void buildQuit(MenuScript& menu, GameObject* canvas) {
  UiRect rect{340, 200, 600, 320};
  GameObject* layer = menuDialog(canvas, "QuitgamePanel", rect, "QUIT GAME?");
  menu.quitgamePanel = layer;
  GameObject* card = dialogCard(layer);
  makeLabel(card, "Question", {0, 90, rect.w, 50}, "Your garage will be waiting.", kBodySize, kMutedText);
  menuButton(menu, card, "QuitGameYesButton", {40, 190, 250, 96}, "YES", &MenuScript::QuitGameYesButton, kDanger,
             kText);
  // Back answers NO, so pressing it here closes the question instead of quitting.
  answering(menuButton(menu, card, "QuitGameNoButton", {310, 190, 250, 96}, "NO", &MenuScript::QuitGameNoButton),
            Shortcut::Back);
}

// The rewards' components sit on an object of their own that is always active, so the
// wheel's checks run from the menu's first frame whether or not the panel is open.
void buildFreeCash(MenuScript& menu, GameObject* canvas) {
  GameObject* layer = menuDialog(canvas, "GetFreeCashPanel", kCardRect, "FREE CASH");
  menu.getFreeCashPanel = layer;
  answering(menuButton(menu, dialogCard(layer), "CloseButtonGetFreeCash", {200, 450, 300, 90}, "CLOSE",
                       &MenuScript::CloseButtonGetFreeCash),
            Shortcut::Back);
  // Rewards is a child of the canvas and not of the layer, so hiding the dialog leaves it running.
  // The offers get both the layer and its card, as their widgets go on the card that CLOSE already
  // stands on.
  buildFreeCashOffers(canvas->createChild("Rewards"), layer, dialogCard(layer));
}

}  // namespace

void buildMenuDialogs(MenuScript& menu, GameObject* canvas) {
  // Has to come before the name editor's keys, which are built over the card found through
  // menu.settingsSprite; until this call has run, that field does not hold the dialog.
  buildSettings(menu, canvas);
  buildMenuNameEditor(canvas, dialogCard(menu.settingsSprite));
  buildImportProgress(menu, canvas);
  buildQuit(menu, canvas);
  buildFreeCash(menu, canvas);
}

}  // namespace ot
