/*
 * Builds the garage screen: the car's name and price, its stat bars, the row of buttons along the
 * bottom and the messages, with the customise and upgrade panels inside it. Widgets that change
 * with the car shown are stored in MenuScript fields, and the buttons call MenuScript methods,
 * which act on those fields. Since it is all parented to one screen object, switching that object
 * hides the whole garage, open panels included.
 */
#include "scenes/menu_layout.h"
#include "scenes/menu_widgets.h"

namespace ot {

using namespace ui;

namespace {

void buildStatBars(MenuScript& menu, GameObject* garage) {
  GameObject* card = anchor(makePanel(garage, "Stats", {940, 100, 320, 250}, kCard), kTopRight);
  // Addresses of the MenuScript fields, so the loop can store each bar it makes. This order must
  // match the names below, or a bar would show another stat's value.
  Image** bars[] = {&menu.speedFillBar, &menu.handlingFillBar, &menu.brakesFillBar};
  const char* names[] = {"SPEED", "HANDLING", "BRAKES"};
  for (int i = 0; i < 3; ++i) {
    // Rows start at 16, 94 and 172. The last bar begins 38 below its label and is 20 tall, so it
    // ends at 230, inside the card's 250.
    float y = 16 + 78.0f * i;
    makeLabel(card, std::string(names[i]), {20, y, 280, 32}, names[i], kSmallSize, kMutedText, TextAlign::Left);
    *bars[i] = makeBar(card, std::string(names[i]) + "Bar", {20, y + 38, 280, 20});
  }
}

void buildMessages(MenuScript& menu, GameObject* garage) {
  menu.errorMessage =
      makeLabel(garage, "ErrorMessage", {240, 470, 800, 50}, "Buy this car first to race it.", kBodySize, kDanger);
  menu.errorMessage->bold = true;
  // The messages are hidden by disabling the text rather than deactivating its object, so showing
  // one takes setEnabled(true).
  menu.errorMessage->setEnabled(false);
  menu.cannotApplyColor = makeLabel(garage, "CannotApplyColor", {240, 420, 800, 50}, "", kBodySize, kDanger);
  menu.cannotApplyColor->bold = true;
  menu.cannotApplyColor->setEnabled(false);
  menu.progressRestored = anchor(makeLabel(garage, "ProgressRestored", {240, 90, 800, 40}, "", kBodySize, kText), kTop);
  menu.progressRestored->setEnabled(false);
}

void buildCarInfo(MenuScript& menu, GameObject* garage) {
  menu.carNameLabel = anchor(makeLabel(garage, "CarName", {340, 16, 600, 64}, "", kTitleSize, kText), kTop);
  menu.carNameLabel->bold = true;
  // The lock plate and the price share one rectangle and one anchor, so they have to be moved
  // together to stay aligned. They end at 590, 20 above the BUY button.
  menu.lockSprite = anchor(makeImage(garage, "Lock", {760, 530, 240, 60}, kDanger), kBottomRight);
  menu.lockSprite->cornerRadius = 14;
  menu.carPriceLabel = anchor(makeLabel(garage, "CarPrice", {760, 530, 240, 60}, "", kBodySize, kText), kBottomRight);
  menu.carPriceLabel->bold = true;
}

void buildGarageButtons(MenuScript& menu, GameObject* garage) {
  anchor(answering(menuButton(menu, garage, "GarageBacktoMainButton", kBackButtonRect, "BACK",
                              &MenuScript::GarageBacktoMainButton, kCard, kText),
                   Shortcut::Back),
         kTopLeft);
  // The two arrows span 536 to 636 and 644 to 744, which centres the pair on 640, the middle of
  // the 1280-wide layout.
  anchor(menuButton(menu, garage, "PreviousCarButton", {536, 610, 100, 90}, "<", &MenuScript::PreviousCarButton, kCard,
                    kText),
         kBottom);
  anchor(menuButton(menu, garage, "NextCarButton", {644, 610, 100, 90}, ">", &MenuScript::NextCarButton, kCard, kText),
         kBottom);
  anchor(menuButton(menu, garage, "CustomizeCarButton", {20, 610, 240, 90}, "CUSTOMIZE",
                    &MenuScript::CustomizeCarButton, kSecondary, kText),
         kBottomLeft);
  anchor(menuButton(menu, garage, "UpgradeCarButton", {280, 610, 240, 90}, "UPGRADE", &MenuScript::UpgradeCarButton,
                    kSecondary, kText),
         kBottomLeft);
  Button* buy = anchor(menuButton(menu, garage, "UnlockCarButton", {760, 610, 240, 90}, "BUY",
                                  &MenuScript::UnlockCarButton, kSuccess, kText),
                       kBottomRight);
  // MenuScript keeps the object, not the Button, so it can take the whole button away when there
  // is nothing to buy.
  menu.unlockButton = &buy->gameObject();
  anchor(menuButton(menu, garage, "SelectCarButton", {1020, 610, 240, 90}, "RACE", &MenuScript::SelectCarButton),
         kBottomRight);
}

}  // namespace

void buildMenuGaragePanel(MenuScript& menu, GameObject* canvas) {
  GameObject* garage = menuScreen(canvas, "CarsSelectionPanel", false);
  menu.carsSelectionPanel = garage;
  buildCarInfo(menu, garage);
  buildStatBars(menu, garage);
  buildGarageButtons(menu, garage);
  // Both panels are built under the garage object, not the canvas, so leaving the garage hides
  // them too.
  buildMenuCustomisePanel(menu, garage);
  buildMenuUpgradePanel(menu, garage);
  buildMessages(menu, garage);
}

}  // namespace ot
