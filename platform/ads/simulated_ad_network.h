#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "platform/ads/ads_sdk.h"
#include "platform/ads/delivery_thread.h"
#include "platform/engine/handle.h"

namespace ot {

class AdOverlay;
class ConsentFormModal;
class Engine;
struct SimulatedAdState;
struct SimulatedBannerState;

// The parts of a native ad whose registration can be made to fail.
enum class NativePart { Icon, AdChoices, Headline, CallToAction, Advertiser };
// "icon", "adchoices", "headline", "cta", "advertiser".
std::optional<NativePart> nativePartNamed(std::string_view name);

// What the consent SDK answers: "required", "obtained", "not-required", "error".
enum class ConsentAnswer { Required, Obtained, NotRequired, Error };
std::optional<ConsentAnswer> consentAnswerNamed(std::string_view name);

// The embedded ad network: every answer comes from its own thread after a latency counted
// on the game's unscaled clock. Fill, load errors, open failures, watching or skipping
// rewarded ads, native registration failures and the consent answers are settable.
class SimulatedAdNetwork : public AdsSdk, public ConsentSdk, public std::enable_shared_from_this<SimulatedAdNetwork> {
 public:
  static constexpr double kDefaultLatency = 0.5;
  // The window's and the page's fill cap, as real networks cap how often they fill one.
  static constexpr double kPlayerInterstitialCap = 90;

  struct Setup {
    bool fill = false;           // every format filled from the start
    bool lockstep = true;        // answers only inside settle() (headless runs, tests)
    double interstitialCap = 0;  // seconds of play between two filled interstitials; 0: no cap
  };
  // Creates the network, its ad overlay, consent form and banner strip on an object kept
  // across loads, and makes it the engine's ads SDK. The engine owns it.
  static SimulatedAdNetwork& install(Engine& engine, Setup setup);
  explicit SimulatedAdNetwork(Setup setup);

  // Settings; any thread. A format of none means every format.
  void setFill(std::optional<AdFormat> format, bool fill);
  void setLatency(double seconds);
  void setInterstitialCap(double seconds);
  void setOpenFail(std::optional<AdFormat> format, bool fail);
  void setWatchRewarded(bool watch);
  void setNativeRegistrationFails(NativePart part, bool fails);
  void setConsentAnswer(ConsentAnswer answer);
  bool nativeRegistrationFails(NativePart part) const;

  // The game's unscaled clock, given by the main thread after each frame.
  void advanceClock(double unscaledNow) { delivery_.advanceClock(unscaledNow); }
  void settle() { delivery_.settle(); }

  // Main thread: the screens of the network.
  bool closeShownAd();
  bool dismissConsentForm();
  bool adShowing() const;
  bool consentFormShowing() const;
  bool bannerShowing() const;

  // AdsSdk
  void initialize(std::function<void()> onInitialized) override;
  void loadRewarded(const std::string& unitId, const AdRequest&, LoadCallback<RewardedAd> onLoaded) override;
  void loadRewardedInterstitial(const std::string& unitId, const AdRequest&,
                                LoadCallback<RewardedInterstitialAd> onLoaded) override;
  void loadInterstitial(const std::string& unitId, const AdRequest&, LoadCallback<InterstitialAd> onLoaded) override;
  void loadAppOpen(const std::string& unitId, const AdRequest&, LoadCallback<AppOpenAd> onLoaded) override;
  std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, AdPosition position) override;
  std::shared_ptr<NativeAdLoader> createNativeLoader(const std::string& unitId) override;
  ConsentSdk& consent() override { return *this; }

  // ConsentSdk
  void requestConsentInfoUpdate(const ConsentRequestParameters&, UpdateCallback onUpdated) override;
  bool isConsentFormAvailable() const override;
  ConsentStatus consentStatus() const override;
  void loadConsentForm(FormCallback onLoaded) override;

  // Used by the network's own ads and forms.
  void showAd(const std::shared_ptr<SimulatedAdState>& ad, RewardCallback onReward);
  void showConsentForm(const std::function<void(std::optional<FormError>)>& onDismissed);
  void loadBanner(const std::shared_ptr<SimulatedBannerState>& banner);
  void loadNative(const std::string& unitId, NativeLoaderHandlers handlers);

 private:
  struct Settings {
    std::set<AdFormat> filled;
    std::set<AdFormat> openFails;
    double latency = kDefaultLatency;
    double interstitialCap = 0;
    bool watch = true;
    std::set<NativePart> nativeFails;
    ConsentAnswer consent = ConsentAnswer::NotRequired;
  };
  template <class Ad, class Simulated>
  void load(AdFormat format, const std::string& unitId, LoadCallback<Ad> onLoaded);
  // At the answer time, on the network's thread; a filled interstitial starts the cap.
  std::optional<AdError> loadError(AdFormat format, const std::string& unitId);
  bool takeInterstitialFill(double cap);
  double answerTime() const;
  Settings settings() const;
  void failToOpen(const std::shared_ptr<SimulatedAdState>& ad, const AdError& error);

  mutable std::mutex mutex_;
  Settings settings_;
  uint64_t nextId_ = 1;
  std::optional<double> lastInterstitialFill_;  // on the game's unscaled clock
  std::vector<std::weak_ptr<SimulatedBannerState>> banners_;
  Handle<AdOverlay> overlay_;
  Handle<ConsentFormModal> consentForm_;
  DeliveryThread delivery_;  // last: stops before anything it calls into goes
};

}  // namespace ot
