/*
 * Finds the ads SDK on the root objects of the persistent scene, or puts it on a given object.
 */
#include "platform/ads/ads_service.h"

#include "platform/engine/engine.h"

namespace ot {

std::shared_ptr<AdsSdk> AdsService::sdk(Engine& engine) {
  Scene& kept = engine.scenes().persistentScene();
  // Looks at roots only and takes the first live match; a service on a child object is not found.
  for (const auto& root : kept.roots())
    if (auto* service = root->getComponent<AdsService>(); service && !root->destroyed()) return service->sdk_;
  return nullptr;
}

void AdsService::install(GameObject& holder, std::shared_ptr<AdsSdk> sdk) {
  holder.addComponent<AdsService>()->sdk_ = std::move(sdk);
}

}  // namespace ot
