/*
 * Registers the one ads manager an engine keeps, requests the four full-screen formats and holds
 * the ads that come back. awake has to run first: it registers the manager, fetches the SDK and
 * opens the gate through which the network's callbacks reach this object. The four load methods
 * differ only in what they hand to request, which drops the held ad, starts a load and leaves the
 * storing to a later callback. The gate's mutex guards the held ads against use from two threads
 * at once.
 */
#include "ads/ads_manager.h"

#include "platform/ads/ads_service.h"
#include "platform/engine/engine.h"

namespace ot {

thread_local Handle<AdsManager> AdsManager::instance;

namespace {
// The manager one engine has registered.
struct RegisteredAdsManager {
  Handle<AdsManager> manager;
};
}  // namespace

// A manager whose object is already marked destroyed counts as absent, so a new one can register
// while the old one is still on its way out.
AdsManager* AdsManager::registered(Engine& engine) {
  const RegisteredAdsManager* slot = engine.services().find<RegisteredAdsManager>();
  AdsManager* manager = slot ? slot->manager.get() : nullptr;
  return manager && !manager->gameObject().destroyed() ? manager : nullptr;
}

void AdsManager::registerInstance() {
  instance.reset(this);
  engine().services().get<RegisteredAdsManager>().manager.reset(this);
}

AdsManager::~AdsManager() {
  // Taking the lock waits for a callback that is running now. Later callbacks find a null manager
  // and do nothing; the gate outlives this object because they share ownership of it.
  std::lock_guard lock(gate_->mutex);
  gate_->manager = nullptr;
  destroyHeldAds();
}

void AdsManager::destroyHeldAds() {
  for (FullScreenAd* held : std::initializer_list<FullScreenAd*>{interstitialAd1_.get(), rewardedAd_.get(),
                                                                 appOpenAd_.get(), rewardedInterstitialAd_.get()})
    if (held) held->destroy();
  if (bannerViewTop_) bannerViewTop_->destroy();
}

// The first manager stays for the whole run; any later one removes itself.
void AdsManager::awake() {
  // A duplicate leaves before registered_ is set and before the gate opens, so start and
  // onApplicationPause return at once for it.
  if (AdsManager* kept = registered(engine()); kept && kept != this) {
    gameObject().destroy();
    return;
  }
  registerInstance();
  registered_ = true;
  // Found once, here: callbacks on the network's thread must not walk the scenes.
  sdk_ = AdsService::sdk(engine());
  {
    // The gate opens only after sdk_ is set, so a callback let through finds the SDK in place.
    std::lock_guard lock(gate_->mutex);
    gate_->manager = this;
  }
  engine().keepAcrossLoads(gameObject());
}

void AdsManager::start() {
  if (!registered_ || gameObject().destroyed()) return;
  // `instance` is shared by the engines of a thread: if another engine's manager has taken it
  // since awake, this takes it back.
  registerInstance();
  AdsSdk* ads = sdk();
  if (!ads) return;
  ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  ads->consent().requestConsentInfoUpdate(parameters,
                                          onMainThread<std::optional<FormError>>(&AdsManager::OnConsentInfoUpdated));
}

AdsSdk* AdsManager::sdk() const { return sdk_.get(); }
void AdsManager::log(const std::string& line) const { engine().log().info(line); }
void AdsManager::logError(const std::string& line) const { engine().log().error(line); }

void AdsManager::InitAds() {
  // The completion callback is empty: the loads are requested straight after this call, whether or
  // not initialization has finished.
  if (AdsSdk* ads = sdk()) ads->initialize([] {});
  CreateAndLoadRewardedAd();
  CreateAndLoadRewardedInterstitial();
  RequestInterstitial();
  LoadOpenAd();
}

// The member pointers `held` and `attach` let one body serve each format. The slot is emptied
// first, so the show methods refuse until an answer fills it; a failed load leaves the slot as it
// is. A null loadingLine logs nothing.
template <class Ad>
void AdsManager::request(std::shared_ptr<Ad> AdsManager::*held, const char* loadingLine, const std::string& unitId,
                         void (AdsSdk::*load)(const std::string&, const AdRequest&, AdsSdk::LoadCallback<Ad>),
                         const char* failurePrefix, const char* successPrefix, void (AdsManager::*attach)(Ad&)) {
  std::lock_guard lock(gate_->mutex);
  if (std::shared_ptr<Ad>& old = this->*held) {
    old->destroy();
    old.reset();
  }
  if (loadingLine) log(loadingLine);
  AdsSdk* ads = sdk();
  if (!ads) return;
  // Captures no `this`: guarded passes the manager in, with the lock held. The prefixes are kept
  // as bare pointers, so they must outlive the answer, as string literals do.
  auto onLoaded = [held, failurePrefix, successPrefix, attach](AdsManager& m, std::shared_ptr<Ad> ad,
                                                               std::optional<AdError> error) {
    // An answer with neither ad nor error is also a failure, logged as "no ad".
    if (!ad || error) {
      m.logError(failurePrefix + (error ? error->toString() : std::string("no ad")));
      return;
    }
    m.log(successPrefix + ad->responseInfo());
    (m.*attach)(*ad);
    // Two requests in flight: the later answer replaces the earlier ad, which goes first.
    if (std::shared_ptr<Ad>& earlier = m.*held) earlier->destroy();
    // Stored last, so an ad in the slot already has its handlers attached.
    m.*held = std::move(ad);
  };
  (ads->*load)(unitId, AdRequest{}, guarded<std::shared_ptr<Ad>, std::optional<AdError>>(onLoaded));
}

void AdsManager::CreateAndLoadRewardedAd() {
  request<RewardedAd>(&AdsManager::rewardedAd_, nullptr, androidRewarded, &AdsSdk::loadRewarded,
                      "Rewarded ad failed to load an ad with error : ", "Rewarded ad loaded with response : ",
                      &AdsManager::RegisterReloadHandlerRewarded);
}

void AdsManager::CreateAndLoadRewardedInterstitial() {
  request<RewardedInterstitialAd>(
      &AdsManager::rewardedInterstitialAd_, "Loading the rewarded interstitial ad.", androidRewardedInterstitial,
      &AdsSdk::loadRewardedInterstitial, "rewarded interstitial ad failed to load an ad with error : ",
      "Rewarded interstitial ad loaded with response : ", &AdsManager::RegisterReloadHandlerRewardedInterstitial);
}

void AdsManager::RequestInterstitial() {
  request<InterstitialAd>(&AdsManager::interstitialAd1_, "Loading the interstitial ad.", androidEcpmAdId,
                          &AdsSdk::loadInterstitial, "interstitial ad failed to load an ad with error : ",
                          "Interstitial ad loaded with response : ", &AdsManager::RegisterEventHandlersInterstitial);
}

void AdsManager::LoadOpenAd() {
  request<AppOpenAd>(&AdsManager::appOpenAd_, "Loading the app open ad.", androidAppOpen, &AdsSdk::loadAppOpen,
                     "app open ad failed to load an ad with error : ", "App open ad loaded with response : ",
                     &AdsManager::RegisterEventHandlersAppOpen);
}

// The returned copy keeps the ad object alive after the lock is released, but a reload may still
// call destroy() on it.
std::shared_ptr<RewardedInterstitialAd> AdsManager::rewardedInterstitialAd() const {
  std::lock_guard lock(gate_->mutex);
  return rewardedInterstitialAd_;
}

std::shared_ptr<NativeAd> AdsManager::nativeAd() const {
  std::lock_guard lock(gate_->mutex);
  return nativeAd_;
}

bool AdsManager::IsAdAvailable() const {
  std::lock_guard lock(gate_->mutex);
  // Tells only that an ad is held; ShowAppOpenAd still asks canShowAd().
  return appOpenAd_ != nullptr;
}

}  // namespace ot
