#pragma once
#include <memory>

#include "platform/ads/ads_sdk.h"
#include "platform/engine/component.h"

namespace ot {

class Engine;

// Holds the engine's ads SDK on an object kept across loads, so game code finds it through
// the engine like any other platform service. An engine without one serves no ads.
class AdsService : public Component {
 public:
  std::string_view className() const override { return "AdsService"; }
  bool takesFrameCalls() const override { return false; }

  // Null when no SDK is installed. Main thread: it looks through the kept objects.
  static std::shared_ptr<AdsSdk> sdk(Engine& engine);
  // Puts the SDK on `holder`, which must be kept across loads.
  static void install(GameObject& holder, std::shared_ptr<AdsSdk> sdk);

 private:
  std::shared_ptr<AdsSdk> sdk_;
};

}  // namespace ot
