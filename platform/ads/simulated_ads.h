/*
 * Implements the ad interfaces on top of a simulated network. Full-screen ads and banners share a
 * state object with the network through a shared_ptr, so either side can see what the other has
 * marked, and that state can outlive the ad object. The network itself is held by weak_ptr, so an
 * ad the game keeps does not keep the network alive. Handlers are to be set before loading or
 * showing, since they are copied out when needed.
 */
#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "platform/ads/ads_sdk.h"

namespace ot {

class SimulatedAdNetwork;
// A scoped enum has int as its underlying type, so this declaration is enough to pass the value
// without knowing its enumerators.
enum class NativePart;

// One loaded full-screen ad of the simulated network.
struct SimulatedAdState {
  AdFormat format = AdFormat::Interstitial;
  uint64_t id = 0;
  std::string unitId;
  // Guards handlers, destroyed and used. The format, id and unitId are read without it, so they
  // must be set before the state is shared.
  std::mutex mutex;
  FullScreenHandlers handlers;
  bool destroyed = false;
  bool used = false;  // shown (or tried to be): a full-screen ad shows once

  // Returns a copy so that the caller can run the handlers with the mutex free; a handler that
  // calls canShowAd() or destroy() would otherwise lock it twice.
  FullScreenHandlers currentHandlers() {
    std::lock_guard lock(mutex);
    return handlers;
  }
};

std::string simulatedResponseInfo(AdFormat format, uint64_t id, const std::string& unitId);

// Common part of the four full-screen kinds; Base is the interface the game sees. Subclasses add
// only show(), whose signature depends on whether the kind gives a reward.
template <class Base>
class SimulatedFullScreenAd : public Base {
 public:
  SimulatedFullScreenAd(std::shared_ptr<SimulatedAdState> state, std::weak_ptr<SimulatedAdNetwork> network)
      : state_(std::move(state)), network_(std::move(network)) {}

  // Neither flag is cleared in this class, so an ad that has been used or destroyed does not
  // become showable again and a new one has to be loaded.
  bool canShowAd() const override {
    std::lock_guard lock(state_->mutex);
    return !state_->destroyed && !state_->used;
  }
  // Only marks the shared state, so the object stays valid, repeated calls change nothing, and
  // whoever else holds the state can see the mark.
  void destroy() override {
    std::lock_guard lock(state_->mutex);
    state_->destroyed = true;
  }
  std::string responseInfo() const override {
    return simulatedResponseInfo(state_->format, state_->id, state_->unitId);
  }
  std::string toString() const override {
    return "SimulatedAd(" + std::string(formatName(state_->format)) + " #" + std::to_string(state_->id) + ")";
  }
  void setHandlers(FullScreenHandlers handlers) override {
    std::lock_guard lock(state_->mutex);
    state_->handlers = std::move(handlers);
  }

 protected:
  void present(RewardCallback onReward);
  std::shared_ptr<SimulatedAdState> state_;
  std::weak_ptr<SimulatedAdNetwork> network_;
};

class SimulatedInterstitialAd : public SimulatedFullScreenAd<InterstitialAd> {
 public:
  using SimulatedFullScreenAd::SimulatedFullScreenAd;
  // This kind gives no reward, so the network receives an empty callback and must test it before
  // calling.
  void show() override { present(nullptr); }
};

class SimulatedAppOpenAd : public SimulatedFullScreenAd<AppOpenAd> {
 public:
  using SimulatedFullScreenAd::SimulatedFullScreenAd;
  void show() override { present(nullptr); }
};

class SimulatedRewardedAd : public SimulatedFullScreenAd<RewardedAd> {
 public:
  using SimulatedFullScreenAd::SimulatedFullScreenAd;
  void show(RewardCallback onReward) override { present(std::move(onReward)); }
};

class SimulatedRewardedInterstitialAd : public SimulatedFullScreenAd<RewardedInterstitialAd> {
 public:
  using SimulatedFullScreenAd::SimulatedFullScreenAd;
  void show(RewardCallback onReward) override { present(std::move(onReward)); }
};

// A banner: shown once its load is filled, gone once destroyed.
struct SimulatedBannerState {
  // The two flags are atomic and need no mutex, but they are not updated together: a reader that
  // needs both has to load each one.
  std::atomic<bool> loaded{false};
  std::atomic<bool> destroyed{false};
};

class SimulatedBanner : public BannerView {
 public:
  SimulatedBanner(std::shared_ptr<SimulatedBannerState> state, std::weak_ptr<SimulatedAdNetwork> network)
      : state_(std::move(state)), network_(std::move(network)) {}
  void loadAd(const AdRequest&) override;
  void destroy() override { state_->destroyed = true; }

 private:
  std::shared_ptr<SimulatedBannerState> state_;
  std::weak_ptr<SimulatedAdNetwork> network_;
};

class SimulatedNativeLoader : public NativeAdLoader {
 public:
  SimulatedNativeLoader(std::string unitId, std::weak_ptr<SimulatedAdNetwork> network)
      : unitId_(std::move(unitId)), network_(std::move(network)) {}
  void setHandlers(NativeLoaderHandlers handlers) override;
  void loadAd(const AdRequest&) override;

 private:
  std::string unitId_;
  std::weak_ptr<SimulatedAdNetwork> network_;
  // Guards handlers_ alone; unitId_ and network_ are set by the constructor and not changed
  // afterwards.
  std::mutex mutex_;
  NativeLoaderHandlers handlers_;
};

class SimulatedNativeAd : public NativeAd {
 public:
  SimulatedNativeAd(uint64_t id, std::weak_ptr<SimulatedAdNetwork> network) : id_(id), network_(std::move(network)) {}
  std::shared_ptr<const Texture> getIconTexture() const override;
  std::shared_ptr<const Texture> getAdChoicesLogoTexture() const override;
  std::string getHeadlineText() const override;
  std::string getCallToActionText() const override;
  std::string getAdvertiserText() const override;
  bool registerIconImageGameObject(GameObject&) override;
  bool registerAdChoicesLogoGameObject(GameObject&) override;
  bool registerHeadlineTextGameObject(GameObject&) override;
  bool registerCallToActionTextGameObject(GameObject&) override;
  bool registerAdvertiserTextGameObject(GameObject&) override;

 private:
  // Shared answer of the five register methods, which ignore the game object and differ only in
  // the part they ask about.
  bool accepts(NativePart part) const;
  // Selects the ad's texts, so two ads whose ids differ by a multiple of the table size read the
  // same.
  uint64_t id_;
  std::weak_ptr<SimulatedAdNetwork> network_;
};

class SimulatedConsentForm : public ConsentForm {
 public:
  explicit SimulatedConsentForm(std::weak_ptr<SimulatedAdNetwork> network) : network_(std::move(network)) {}
  void show(std::function<void(std::optional<FormError>)> onDismissed) override;

 private:
  std::weak_ptr<SimulatedAdNetwork> network_;
};

}  // namespace ot
