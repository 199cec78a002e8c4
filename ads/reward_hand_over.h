#pragma once
#include <functional>
#include <string>

#include "platform/ads/full_screen_ad.h"

namespace ot {

class Component;
class Engine;

// The reward callback for an ad a screen shows itself. The SDK may call it from its own
// thread, late or more than once: the payment runs once, on the main thread, and only if
// the screen that asked still exists (otherwise it is dropped with a log line).
RewardCallback rewardOnMainThread(Component& screen, std::string what, std::function<void()> pay);

// The same for a reward that only writes save keys: it is paid even when the screen that
// asked has gone, so `pay` must not reach into that screen.
RewardCallback keptRewardOnMainThread(Engine& engine, std::function<void()> pay);

}  // namespace ot
