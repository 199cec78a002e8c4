/*
 * Keeps one registration for the whole program, the latest replacing the one before.
 */
#include "race/scoreboard_ad_source.h"

namespace ot {

namespace {
struct Registration {
  RewardedInterstitialSource* source = nullptr;
  std::weak_ptr<void> life;
};

Registration& registration() {
  static Registration current;
  return current;
}
}  // namespace

void RewardedInterstitialSource::registerSource(RewardedInterstitialSource* source, std::weak_ptr<void> life) {
  registration() = {source, std::move(life)};
}

RewardedInterstitialSource* RewardedInterstitialSource::registered() {
  const Registration& r = registration();
  // The raw pointer may dangle once its owner is gone, so life is tested first.
  return r.life.expired() ? nullptr : r.source;
}

}  // namespace ot
