/*
 * Simulates an ad network: adjustable settings decide whether a load, show or consent call
 * succeeds, and callbacks carry the answer. Loads queue work on delivery_, due after the set
 * latency, and their outcome is chosen when that work runs. Showing goes directly to the overlay
 * or consent modal, while the resulting events are queued on delivery_ too. mutex_ guards the
 * settings, the ad id counter, the banner list and the time of the last interstitial fill. Create
 * it through install(), which connects the screens and gives it the shared ownership
 * weak_from_this() needs.
 */
#include "platform/ads/simulated_ad_network.h"

#include <array>
#include <utility>

#include "platform/ads/ad_overlay.h"
#include "platform/ads/ads_service.h"
#include "platform/ads/banner_strip.h"
#include "platform/ads/consent_form_modal.h"
#include "platform/ads/simulated_ads.h"
#include "platform/engine/engine.h"

namespace ot {

namespace {

constexpr std::array<AdFormat, 6> kAllFormats{AdFormat::Rewarded,     AdFormat::RewardedInterstitial,
                                              AdFormat::Interstitial, AdFormat::AppOpen,
                                              AdFormat::Native,       AdFormat::Banner};

const AdError kNoFill{3, "No fill."};
const AdError kBadUnit{1, "Invalid ad unit id."};
const AdError kOpenFailed{4, "The ad could not open full screen content."};
const AdError kAlreadyUsed{5, "The ad has already been shown or destroyed."};
const AdError kScreenTaken{6, "Another full screen ad is showing."};
const FormError kConsentFailed{2, "Consent information could not be updated."};
const FormError kFormTaken{3, "A consent form is already showing."};
const Reward kReward{"coins", 1};

// A missing format means all six; with Native given, the other five are left as they were.
void setFor(std::set<AdFormat>& set, std::optional<AdFormat> format, bool on) {
  for (AdFormat f : kAllFormats) {
    if (format && *format != f) continue;
    if (on)
      set.insert(f);
    else
      set.erase(f);
  }
}

}  // namespace

std::optional<NativePart> nativePartNamed(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, NativePart>, 5> kParts{
      {{"icon", NativePart::Icon},
       {"adchoices", NativePart::AdChoices},
       {"headline", NativePart::Headline},
       {"cta", NativePart::CallToAction},
       {"advertiser", NativePart::Advertiser}}};
  for (const auto& [n, part] : kParts)
    if (n == name) return part;
  return std::nullopt;
}

std::optional<ConsentAnswer> consentAnswerNamed(std::string_view name) {
  if (name == "required") return ConsentAnswer::Required;
  if (name == "obtained") return ConsentAnswer::Obtained;
  if (name == "not-required") return ConsentAnswer::NotRequired;
  if (name == "error") return ConsentAnswer::Error;
  return std::nullopt;
}

SimulatedAdNetwork& SimulatedAdNetwork::install(Engine& engine, Setup setup) {
  auto network = std::make_shared<SimulatedAdNetwork>(setup);
  // The holder must outlive scene loads, so it goes into the persistent scene.
  GameObject* holder = engine.scenes().persistentScene().createObject("AdsSdk");
  AdsService::install(*holder, network);
  network->overlay_.reset(holder->addComponent<AdOverlay>());
  network->consentForm_.reset(holder->addComponent<ConsentFormModal>());
  // A bare pointer, like the returned reference, owns nothing: the network is kept by the
  // AdsService on the holder.
  SimulatedAdNetwork* raw = network.get();
  holder->addComponent<BannerStrip>()->bannerLoaded = [raw] { return raw->bannerShowing(); };
  return *raw;
}

SimulatedAdNetwork::SimulatedAdNetwork(Setup setup) : delivery_(setup.lockstep) {
  if (setup.fill) setFor(settings_.filled, std::nullopt, true);
  settings_.interstitialCap = setup.interstitialCap;
}

void SimulatedAdNetwork::setFill(std::optional<AdFormat> format, bool fill) {
  std::lock_guard lock(mutex_);
  setFor(settings_.filled, format, fill);
}

void SimulatedAdNetwork::setLatency(double seconds) {
  std::lock_guard lock(mutex_);
  settings_.latency = seconds < 0 ? 0 : seconds;
}

void SimulatedAdNetwork::setInterstitialCap(double seconds) {
  std::lock_guard lock(mutex_);
  settings_.interstitialCap = seconds < 0 ? 0 : seconds;
}

void SimulatedAdNetwork::setOpenFail(std::optional<AdFormat> format, bool fail) {
  std::lock_guard lock(mutex_);
  setFor(settings_.openFails, format, fail);
}

void SimulatedAdNetwork::setWatchRewarded(bool watch) {
  std::lock_guard lock(mutex_);
  settings_.watch = watch;
}

void SimulatedAdNetwork::setNativeRegistrationFails(NativePart part, bool fails) {
  std::lock_guard lock(mutex_);
  if (fails)
    settings_.nativeFails.insert(part);
  else
    settings_.nativeFails.erase(part);
}

void SimulatedAdNetwork::setConsentAnswer(ConsentAnswer answer) {
  std::lock_guard lock(mutex_);
  settings_.consent = answer;
}

bool SimulatedAdNetwork::nativeRegistrationFails(NativePart part) const {
  std::lock_guard lock(mutex_);
  return settings_.nativeFails.contains(part);
}

// Returns a copy, so callers can test several fields from one moment and lock mutex_ again
// afterwards.
SimulatedAdNetwork::Settings SimulatedAdNetwork::settings() const {
  std::lock_guard lock(mutex_);
  return settings_;
}

// Fixed when the request is made: at clock 10 with latency 0.5 the answer is due at 10.5, even if
// the latency changes meanwhile.
double SimulatedAdNetwork::answerTime() const { return delivery_.clock() + settings().latency; }

// Runs when the answer is due, so fill changes made while a load waits still count. The
// interstitial cap is tested last because passing it records a fill; a load refused for another
// reason must not use it up.
std::optional<AdError> SimulatedAdNetwork::loadError(AdFormat format, const std::string& unitId) {
  if (unitId.empty()) return kBadUnit;
  Settings now = settings();
  if (!now.filled.contains(format)) return kNoFill;
  if (format == AdFormat::Interstitial && !takeInterstitialFill(now.interstitialCap)) return kNoFill;
  return std::nullopt;
}

bool SimulatedAdNetwork::takeInterstitialFill(double cap) {
  // Read the clock first, so that its lock and mutex_ are not held together.
  const double now = delivery_.clock();
  std::lock_guard lock(mutex_);
  // With a cap of 30 and a fill at 100, a load answered at 120 is refused and one at 130 passes
  // and becomes the new mark. Refusals leave the mark alone, and a cap of zero turns the limit
  // off.
  if (cap > 0 && lastInterstitialFill_ && now - *lastInterstitialFill_ < cap) return false;
  lastInterstitialFill_ = now;
  return true;
}

void SimulatedAdNetwork::initialize(std::function<void()> onInitialized) {
  delivery_.postNow([done = std::move(onInitialized)] {
    if (done) done();
  });
}

// Common path of the four full-screen formats. Ad is the interface the caller receives and
// Simulated the class built for it; the state object is made only on success.
template <class Ad, class Simulated>
void SimulatedAdNetwork::load(AdFormat format, const std::string& unitId, LoadCallback<Ad> onLoaded) {
  uint64_t id = 0;
  {
    std::lock_guard lock(mutex_);
    // Taken at request time, so ids follow the order of requests, and a failed load uses one up.
    id = nextId_++;
  }
  delivery_.postAt(answerTime(), [this, format, id, unitId, onLoaded = std::move(onLoaded)] {
    // Leave before loadError(), so a load nobody listens to does not consume the interstitial cap.
    if (!onLoaded) return;
    if (std::optional<AdError> error = loadError(format, unitId)) return onLoaded(nullptr, error);
    auto state = std::make_shared<SimulatedAdState>();
    state->format = format;
    state->id = id;
    state->unitId = unitId;
    onLoaded(std::make_shared<Simulated>(state, weak_from_this()), std::nullopt);
  });
}

void SimulatedAdNetwork::loadRewarded(const std::string& unitId, const AdRequest&, LoadCallback<RewardedAd> onLoaded) {
  load<RewardedAd, SimulatedRewardedAd>(AdFormat::Rewarded, unitId, std::move(onLoaded));
}

void SimulatedAdNetwork::loadRewardedInterstitial(const std::string& unitId, const AdRequest&,
                                                  LoadCallback<RewardedInterstitialAd> onLoaded) {
  load<RewardedInterstitialAd, SimulatedRewardedInterstitialAd>(AdFormat::RewardedInterstitial, unitId,
                                                                std::move(onLoaded));
}

void SimulatedAdNetwork::loadInterstitial(const std::string& unitId, const AdRequest&,
                                          LoadCallback<InterstitialAd> onLoaded) {
  load<InterstitialAd, SimulatedInterstitialAd>(AdFormat::Interstitial, unitId, std::move(onLoaded));
}

void SimulatedAdNetwork::loadAppOpen(const std::string& unitId, const AdRequest&, LoadCallback<AppOpenAd> onLoaded) {
  load<AppOpenAd, SimulatedAppOpenAd>(AdFormat::AppOpen, unitId, std::move(onLoaded));
}

void SimulatedAdNetwork::failToOpen(const std::shared_ptr<SimulatedAdState>& ad, const AdError& error) {
  // The handler is looked up when the work runs, so one set after the failure but before delivery
  // is still used.
  delivery_.postNow([ad, error] {
    if (auto failed = ad->currentHandlers().failedToOpen) failed(error);
  });
}

// Each call queues either one failedToOpen or one opened event. The checks run in order: the ad's
// own state, the forced open failure, then whether the overlay accepts it.
void SimulatedAdNetwork::showAd(const std::shared_ptr<SimulatedAdState>& ad, RewardCallback onReward) {
  {
    std::lock_guard lock(ad->mutex);
    bool usable = !ad->destroyed && !ad->used;
    // Spent from the first attempt on: if the open then fails, showing the same ad again reports
    // kAlreadyUsed.
    ad->used = true;
    if (!usable) return failToOpen(ad, kAlreadyUsed);
  }
  Settings now = settings();
  if (now.openFails.contains(ad->format)) return failToOpen(ad, kOpenFailed);
  AdPresentation presentation;
  presentation.format = ad->format;
  presentation.skip = isRewardedFormat(ad->format) && !now.watch;
  presentation.onEarned = [this, onReward = std::move(onReward)] {
    if (onReward) delivery_.postNow([onReward] { onReward(kReward); });
  };
  // Holds the ad state, so closed can still be reported after the caller lets the ad go.
  presentation.onClosed = [this, ad] {
    delivery_.postNow([ad] {
      if (auto closed = ad->currentHandlers().closed) closed();
    });
  };
  AdOverlay* overlay = overlay_.get();
  if (!overlay || !overlay->present(std::move(presentation))) return failToOpen(ad, kScreenTaken);
  delivery_.postNow([ad] {
    if (auto opened = ad->currentHandlers().opened) opened();
  });
}

bool SimulatedAdNetwork::closeShownAd() {
  AdOverlay* overlay = overlay_.get();
  return overlay && overlay->close();
}

bool SimulatedAdNetwork::adShowing() const {
  AdOverlay* overlay = overlay_.get();
  return overlay && overlay->showing();
}

std::shared_ptr<BannerView> SimulatedAdNetwork::createBanner(const std::string&, AdSize, AdPosition) {
  auto state = std::make_shared<SimulatedBannerState>();
  {
    std::lock_guard lock(mutex_);
    // Drop entries whose banner state is gone, or the list would grow with every banner created.
    std::erase_if(banners_, [](const std::weak_ptr<SimulatedBannerState>& b) { return b.expired(); });
    banners_.push_back(state);
  }
  return std::make_shared<SimulatedBanner>(state, weak_from_this());
}

void SimulatedAdNetwork::loadBanner(const std::shared_ptr<SimulatedBannerState>& banner) {
  // Without fill nothing is reported and the banner just stays unloaded. One destroyed while
  // waiting may still become loaded, but bannerShowing() leaves it out.
  delivery_.postAt(answerTime(), [this, banner] {
    if (settings().filled.contains(AdFormat::Banner)) banner->loaded = true;
  });
}

bool SimulatedAdNetwork::bannerShowing() const {
  std::lock_guard lock(mutex_);
  for (const auto& weak : banners_)
    if (auto banner = weak.lock(); banner && banner->loaded && !banner->destroyed) return true;
  return false;
}

std::shared_ptr<NativeAdLoader> SimulatedAdNetwork::createNativeLoader(const std::string& unitId) {
  return std::make_shared<SimulatedNativeLoader>(unitId, weak_from_this());
}

void SimulatedAdNetwork::loadNative(const std::string& unitId, NativeLoaderHandlers handlers) {
  uint64_t id = 0;
  {
    std::lock_guard lock(mutex_);
    id = nextId_++;
  }
  // The handlers are the ones passed with this load; unlike those of the full-screen ads, they are
  // not looked up again at delivery.
  delivery_.postAt(answerTime(), [this, unitId, id, handlers = std::move(handlers)] {
    if (std::optional<AdError> error = loadError(AdFormat::Native, unitId)) {
      if (handlers.failedToLoad) handlers.failedToLoad(*error);
      return;
    }
    if (handlers.loaded) handlers.loaded(std::make_shared<SimulatedNativeAd>(id, weak_from_this()));
  });
}

void SimulatedAdNetwork::requestConsentInfoUpdate(const ConsentRequestParameters&, UpdateCallback onUpdated) {
  delivery_.postAt(answerTime(), [this, onUpdated = std::move(onUpdated)] {
    if (!onUpdated) return;
    // Only the Error answer fails; the rest succeed and show up in consentStatus().
    if (settings().consent == ConsentAnswer::Error) return onUpdated(kConsentFailed);
    onUpdated(std::nullopt);
  });
}

bool SimulatedAdNetwork::isConsentFormAvailable() const {
  ConsentAnswer answer = settings().consent;
  return answer == ConsentAnswer::Required || answer == ConsentAnswer::Obtained;
}

ConsentStatus SimulatedAdNetwork::consentStatus() const {
  switch (settings().consent) {
    case ConsentAnswer::Required: return ConsentStatus::Required;
    case ConsentAnswer::Obtained: return ConsentStatus::Obtained;
    case ConsentAnswer::NotRequired: return ConsentStatus::NotRequired;
    // ConsentAnswer::Error has no status of its own and ends up here.
    default: return ConsentStatus::Unknown;
  }
}

void SimulatedAdNetwork::loadConsentForm(FormCallback onLoaded) {
  delivery_.postAt(answerTime(), [this, onLoaded = std::move(onLoaded)] {
    if (!onLoaded) return;
    // Availability is not checked: with NotRequired a form is still delivered.
    if (settings().consent == ConsentAnswer::Error) return onLoaded(nullptr, kConsentFailed);
    onLoaded(std::make_shared<SimulatedConsentForm>(weak_from_this()), std::nullopt);
  });
}

void SimulatedAdNetwork::showConsentForm(const std::function<void(std::optional<FormError>)>& onDismissed) {
  auto dismissed = [this, onDismissed] {
    delivery_.postNow([onDismissed] {
      if (onDismissed) onDismissed(std::nullopt);
    });
  };
  ConsentFormModal* form = consentForm_.get();
  // A refused or missing modal falls through to kFormTaken; once presented, the answer waits for
  // the dismissal.
  if (form && form->present(dismissed)) return;
  delivery_.postNow([onDismissed] {
    if (onDismissed) onDismissed(kFormTaken);
  });
}

// Takes the same path as the button, so the onDismissed callback still fires.
bool SimulatedAdNetwork::dismissConsentForm() {
  ConsentFormModal* form = consentForm_.get();
  return form && form->Dismiss();
}

bool SimulatedAdNetwork::consentFormShowing() const {
  ConsentFormModal* form = consentForm_.get();
  return form && form->showing();
}

}  // namespace ot
