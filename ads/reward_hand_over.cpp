/*
 * Wraps a payout so that it runs at most once, on the main thread, and only while the screen that
 * asked for it still exists.
 */
#include "ads/reward_hand_over.h"

#include <atomic>
#include <memory>

#include "platform/engine/engine.h"
#include "platform/engine/handle.h"

namespace ot {

RewardCallback rewardOnMainThread(Component& screen, std::string what, std::function<void()> pay) {
  auto paid = std::make_shared<std::atomic<bool>>(false);
  Engine* engine = &screen.engine();
  Handle<Component> asker(&screen);
  return [paid, engine, asker, what = std::move(what), pay = std::move(pay)](const Reward&) {
    // exchange() returns the old value: the first call gets false and posts the payout, a repeated
    // one gets true and stops. Copies of the callback share the flag.
    if (paid->exchange(true)) return;
    engine->mainThread().post([engine, asker, what, pay] {
      if (asker.get())
        pay();
      else
        engine->log().info("Reward dropped: the screen that asked for it is gone (" + what + ")");
    });
  };
}

}  // namespace ot
