#pragma once

namespace ot {

class GameObject;
class TrafficCar;

// Sets both cars of a crash moving as an impact leaves them: the player's car shunted on
// and spinning down, the traffic car it hit (if known) knocked aside and brought to a stop.
// Each slides to rest within CrashMotion::kDuration.
void shuntAfterImpact(GameObject& playerCar, TrafficCar* struck);

}  // namespace ot
