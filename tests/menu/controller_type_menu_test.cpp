/*
 * Checks how the race scene's option buttons store the player's choice and switch the gas pedal
 * between a normal button and one that is held automatically. Keys a test writes itself must go in
 * before the first frame, because the stored choice is applied when the components start.
 */
#include <gtest/gtest.h>

#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/racing/pedal_button.h"
#include "race/controller_type_menu.h"
#include "tests/support/engine_fixture.h"

namespace ot::test {
namespace {

// A race scene with only the gas pedal and the three option buttons.
void buildRaceControls(Scene& scene) {
  GameObject* gas = scene.createObject("Gas");
  auto* image = gas->addComponent<Image>();
  auto* button = gas->addComponent<Button>();
  button->targetGraphic = image;
  gas->addComponent<PedalButton>();
  for (int option = 0; option < 3; ++option) {
    auto* menu = scene.createObject("Option" + std::to_string(option))->addComponent<ControllerTypeMenu>();
    menu->_controllerType = static_cast<ControllerTypeMenu::controllerType>(option);
  }
}

class RaceControls : public ::testing::Test {
 protected:
  EngineFixture game{{{"01-HighwaySunny", buildRaceControls}}};
  ControllerTypeMenu& option(int i) {
    // Relies on the engine listing the components in the order the scene created them, so that
    // index 1 is the button whose _controllerType is 1.
    return *game.engine().findObjectsOfType<ControllerTypeMenu>()[static_cast<size_t>(i)];
  }
  Button& gas() { return *game.engine().find("Gas")->getComponent<Button>(); }
  PedalButton& pedal() { return *game.engine().find("Gas")->getComponent<PedalButton>(); }
};

TEST_F(RaceControls, FirstStartStoresTheButtonsOption) {
  game.frames(1);
  EXPECT_EQ(game.store().getInt("ControllerType"), 0);
  EXPECT_EQ(game.store().getInt("AutoRace"), 2);
  EXPECT_TRUE(gas().interactable);
  EXPECT_FALSE(pedal().forceHeld);
}

TEST_F(RaceControls, AutomaticGasHoldsAndHidesThePedalUntilAnotherOption) {
  game.frames(1);
  option(0).OnClick();
  EXPECT_EQ(game.store().getInt("ControllerType"), 1);
  EXPECT_EQ(game.store().getInt("AutoRace"), 1);
  EXPECT_FALSE(gas().interactable);
  EXPECT_TRUE(pedal().forceHeld);
  // The pedal is hidden through the alpha of its image, so the test reads the colour and not an
  // active flag.
  EXPECT_EQ(gas().targetGraphic->color.a, 0.0f);
  option(1).OnClick();
  // ControllerType is 1 after either click, so AutoRace is what tells the automatic gas (1) from
  // this option (0).
  EXPECT_EQ(game.store().getInt("ControllerType"), 1);
  EXPECT_EQ(game.store().getInt("AutoRace"), 0);
  EXPECT_TRUE(gas().interactable);
  EXPECT_FALSE(pedal().forceHeld);
  EXPECT_EQ(gas().targetGraphic->color.a, 1.0f);
}

TEST_F(RaceControls, StoredOptionIsAppliedAtStart) {
  game.store().setInt("ControllerType", 1);
  game.store().setInt("AutoRace", 1);
  game.frames(1);
  EXPECT_TRUE(pedal().forceHeld);
  EXPECT_FALSE(gas().interactable);
}

}  // namespace
}  // namespace ot::test
