/*
 * Starts the ad loads through the engine's registered manager, or does nothing without one.
 */
#include "ads/app_tracking_transparency_example.h"

#include "ads/ads_manager.h"

namespace ot {

void AppTrackingTransparencyExample::start() {
  if (AdsManager* manager = AdsManager::registered(engine())) manager->InitAds();
}

}  // namespace ot
