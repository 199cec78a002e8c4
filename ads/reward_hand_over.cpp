/*
 * Wraps a payment function in a reward callback that lets only its first call through and posts
 * the payment to the engine's main-thread queue. The engine is held by plain pointer, so it must
 * outlive the callback.
 */
#include "ads/reward_hand_over.h"

#include <atomic>
#include <memory>

#include "platform/engine/engine.h"
#include "platform/engine/handle.h"

namespace ot {

namespace {

// Runs `pay` once, on the main thread, however often and from whichever thread the SDK calls.
RewardCallback onceOnMainThread(Engine& engine, std::function<void()> pay) {
  // Shared by the copies of the returned callback, so copying it cannot make it pay twice.
  auto paid = std::make_shared<std::atomic<bool>>(false);
  return [paid, engine = &engine, pay = std::move(pay)](const Reward&) {
    // exchange returns the old value: the first call gets false and goes on, later ones get true
    // and stop.
    if (paid->exchange(true)) return;
    engine->mainThread().post(pay);
  };
}

}  // namespace

RewardCallback rewardOnMainThread(Component& screen, std::string what, std::function<void()> pay) {
  Engine* engine = &screen.engine();
  Handle<Component> asker(&screen);
  return onceOnMainThread(*engine, [engine, asker, what = std::move(what), pay = std::move(pay)] {
    // Checked when the posted task runs, not when the SDK calls, so a screen closed in between is
    // noticed.
    if (asker.get())
      pay();
    else
      engine->log().info("Reward dropped: the screen that asked for it is gone (" + what + ")");
  });
}

RewardCallback keptRewardOnMainThread(Engine& engine, std::function<void()> pay) {
  return onceOnMainThread(engine, std::move(pay));
}

}  // namespace ot
