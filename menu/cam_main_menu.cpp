/*
 * Looks for the followed object only while `temp` is empty, but hands it to the chase camera every
 * frame, found or not.
 */
#include "menu/cam_main_menu.h"

#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/racing/chase_camera.h"

namespace ot {

void CamMainMenu::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("temp", temp);
}

void CamMainMenu::update() {
  if (!temp) temp.reset(engine().findWithTag(kFollowedTag));
  if (auto* chase = getComponent<ChaseCamera>()) chase->target = temp;
}

}  // namespace ot
