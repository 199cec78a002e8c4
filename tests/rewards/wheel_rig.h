#pragma once
#include <string>

#include "platform/engine/button.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"
#include "platform/store/save_store.h"
#include "rewards/spinning_wheel.h"
#include "support/engine_fixture.h"

namespace ot::test {

// A SpinningWheel with every scene reference it uses, on its own: panels shown as a player
// finds them when the wheel opens, buttons locked as the scene leaves them.
class WheelRig {
 public:
  WheelRig()
      : f_({{"wheel", [this](Scene& s) {
               GameObject* o = s.createObject("Rewards");
               wheel = o->addComponent<SpinningWheel>();
               wheel->spinWheelPanel = s.createObject("SpinWheelPanel");
               wheel->freeGiftPanel = s.createObject("FreeGiftPanel");
               wheel->rewardLabel = s.createObject("RewardLabel")->addComponent<Text>();
               wheel->rewardLabel->text = "GOOD LUCK!";
               wheel->wheel = s.createObject("Wheel")->addComponent<Panel>();
               wheel->videoButton = lockedButton(s, "Video");
               wheel->freeGiftButton = lockedButton(s, "FreeGift");
               wheel->spinButton = lockedButton(s, "Spin");
               wheel->claimRewardButton = lockedButton(s, "Claim");
             }}}) {}

  SpinningWheel* wheel = nullptr;

  Engine& engine() { return f_.engine(); }
  SaveStore& prefs() { return f_.store(); }
  void frames(int count = 1) { f_.frames(count); }
  void setAngle(float degrees) { wheel->wheel->transform().setLocalEulerAngles({0, 0, degrees}); }
  // The local time `hours` ago, stamped as the game stamps it.
  std::string stampHoursAgo(double hours) {
    int64_t now = toSerialSeconds(engine().clock().now());
    return formatGeneral(fromSerialSeconds(now - static_cast<int64_t>(hours * 3600)), engine().culture());
  }

 private:
  static Button* lockedButton(Scene& s, const std::string& name) {
    Button* button = s.createObject(name)->addComponent<Button>();
    button->interactable = false;
    return button;
  }
  EngineFixture f_;
};

}  // namespace ot::test
