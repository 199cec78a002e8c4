/*
 * Each frame turns the wheels that are set by a fixed step and moves the car forward by the time
 * elapsed.
 */
#include "menu/main_screen_car.h"

#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"

namespace ot {

void MainScreenCar::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("FL", FL);
  in.field("FR", FR);
  in.field("RL", RL);
  in.field("RR", RR);
}

void MainScreenCar::update() {
  // At 60 frames a second this is 120 degrees a second.
  for (GameObject* wheel : {FL, FR, RL, RR})
    if (wheel) wheel->transform().rotateLocal({kWheelTurn, 0, 0});
  transform().translate({0, 0, kSpeed * static_cast<float>(engine().time().deltaTime())});
}

}  // namespace ot
