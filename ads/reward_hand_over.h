#pragma once
#include <functional>
#include <string>

#include "platform/ads/full_screen_ad.h"

namespace ot {

class Component;

// The reward callback for an ad a screen shows itself. The SDK may call it from its own
// thread, late or more than once: the payment runs once, on the main thread, and only if
// the screen that asked still exists (otherwise it is dropped with a log line).
RewardCallback rewardOnMainThread(Component& screen, std::string what, std::function<void()> pay);

}  // namespace ot
