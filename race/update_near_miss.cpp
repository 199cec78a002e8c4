/*
 * Traces a solid collider that leaves the trigger to its TrafficCar, uses up that car's allowance
 * and reports to the PlayerTracker found at start.
 */
#include "race/update_near_miss.h"

#include "platform/engine/box_collider.h"
#include "platform/engine/inspector.h"
#include "platform/racing/player_tracker.h"
#include "platform/racing/traffic_car.h"

namespace ot {

void Update_NearMiss::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("playerHandler", playerHandler);
}

void Update_NearMiss::start() { playerHandler = gameObject().getComponentInParent<PlayerTracker>(); }

void Update_NearMiss::onTriggerExit(BoxCollider& other) {
  if (other.isTrigger) return;
  // The collider sits on the traffic car's model, two levels below the car itself.
  GameObject* parent = other.gameObject().parent();
  GameObject* grandparent = parent ? parent->parent() : nullptr;
  temp = grandparent ? grandparent->getComponent<TrafficCar>() : nullptr;
  if (!temp || !temp->nearMissAllowed) return;
  // Cleared before reporting, so the same car leaving again does not count until something sets
  // its allowance anew.
  temp->nearMissAllowed = false;
  if (playerHandler) playerHandler->registerNearMiss();
}

}  // namespace ot
