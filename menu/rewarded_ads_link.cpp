/*
 * Keeps the registered link in an atomic pointer it does not own, so threads can set and read it
 * without a data race.
 */
#include "menu/rewarded_ads_link.h"

#include <atomic>

namespace ot {

namespace {
std::atomic<RewardedAdsLink*> registeredLink{nullptr};
}

RewardedAdsLink* RewardedAdsLink::registered() { return registeredLink.load(); }

void RewardedAdsLink::setRegistered(RewardedAdsLink* link) { registeredLink.store(link); }

}  // namespace ot
