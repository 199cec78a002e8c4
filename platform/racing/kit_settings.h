#pragma once

namespace ot {

class Engine;

// The racing kit's settings for one engine: the vehicles' input mode and the cash paid per
// unit of each race statistic on the results screen.
struct KitSettings {
  bool mobileInput = false;     // on-screen controls and tilt rather than the keyboard
  int distanceMoney = 100;      // per km driven
  int nearMissMoney = 50;       // per near miss
  int overspeedMoney = 20;      // per second above the high-speed mark
  int oppositeMoney = 30;       // per second on the oncoming side
  float nearMissMinSpeed = 60;  // km/h the player's car must beat for a close pass to count

  // The engine's settings; the first call makes them readable by name (`KitSettings.…`).
  static KitSettings& of(Engine& engine);
};

}  // namespace ot
