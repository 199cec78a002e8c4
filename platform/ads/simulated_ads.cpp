/*
 * Passes the calls made on simulated ad objects on to the ad network, and supplies the text and
 * pictures a native ad shows. The objects hold the network weakly and lock it for the length of a
 * call, so once it is gone, showing and loading do nothing and registering a native part answers
 * false. Full-screen ads and banners hand over their shared state rather than themselves. A native
 * ad carries only an id, from which its texts are looked up, while its two textures are the same
 * for every ad.
 */
#include "platform/ads/simulated_ads.h"

#include <array>
#include <cmath>
#include <functional>

#include "platform/ads/simulated_ad_network.h"

namespace ot {

namespace {

struct NativeCreative {
  const char* headline;
  const char* advertiser;
  const char* callToAction;
};

constexpr std::array<NativeCreative, 3> kCreatives{{
    {"Pocket Rally: drift through the mountains", "Sideways Games", "INSTALL"},
    {"Fresh tyres, half price this week", "Grip & Go", "SHOP NOW"},
    {"Learn to fly in ten minutes a day", "SkyPilot Academy", "OPEN"},
}};

// The id wraps around the table, so every id is valid and the same id gives the same row: 4 % 3 =
// 1 picks the second one. Headline, advertiser and call to action therefore agree for one ad.
const NativeCreative& creative(uint64_t id) { return kCreatives[id % kCreatives.size()]; }

std::shared_ptr<const Texture> paintedTexture(int size, const std::function<Color(float, float)>& paint) {
  auto texture = std::make_shared<Texture>();
  texture->width = texture->height = size;
  texture->rgba.resize(static_cast<size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Samples the centre of each pixel, which keeps u and v strictly between 0 and 1: at size 16
      // they run from 0.03125 to 0.96875.
      Color c = paint((x + 0.5f) / size, (y + 0.5f) / size);
      unsigned char* p = &texture->rgba[(static_cast<size_t>(y) * size + x) * 4];
      // paint must return channels from 0 to 1, or the cast to a byte is undefined. Fractions are
      // cut off, not rounded: 0.45 * 255 = 114.75 is stored as 114.
      p[0] = static_cast<unsigned char>(c.r * 255);
      p[1] = static_cast<unsigned char>(c.g * 255);
      p[2] = static_cast<unsigned char>(c.b * 255);
      p[3] = static_cast<unsigned char>(c.a * 255);
    }
  return texture;
}

// A rounded orange tile with a white road sign shape.
std::shared_ptr<const Texture> iconTexture() {
  // Painted on the first call and shared by later ones; the language makes this initialisation run
  // once even with several threads.
  static const std::shared_ptr<const Texture> icon = paintedTexture(64, [](float u, float v) {
    float du = std::abs(u - 0.5f), dv = std::abs(v - 0.5f);
    // Only pixels far from the centre on both axes are cleared, which at size 64 is a square of 5
    // by 5 pixels in each corner.
    if (du > 0.42f && dv > 0.42f) return Color{0, 0, 0, 0};
    // The half width shrinks away from the middle row, from 0.3 at dv = 0 to 0.12 at dv = 0.3.
    bool arrow = dv < 0.3f && du < 0.3f - dv * 0.6f;
    return arrow ? Color{1, 1, 1, 1} : Color{0.95f, 0.45f, 0.12f, 1};
  });
  return icon;
}

// The small blue triangle that marks an ad.
std::shared_ptr<const Texture> adChoicesTexture() {
  static const std::shared_ptr<const Texture> logo = paintedTexture(16, [](float u, float v) {
    // The left edge is fixed at u = 0.2 and the right edge depends on the row: 0.8 at mid height,
    // 0.5 at v = 0.25, so the tip points right.
    bool inside = u > 0.2f && u < 0.2f + 0.6f * (1 - std::abs(v - 0.5f) * 2);
    return inside ? Color{0.1f, 0.6f, 0.95f, 1} : Color{1, 1, 1, 0.9f};
  });
  return logo;
}

}  // namespace

std::string simulatedResponseInfo(AdFormat format, uint64_t id, const std::string& unitId) {
  return "{ network: simulated, format: " + std::string(formatName(format)) + ", response: " + std::to_string(id) +
         ", unit: " + unitId + " }";
}

template <class Base>
void SimulatedFullScreenAd<Base>::present(RewardCallback onReward) {
  if (auto network = network_.lock()) network->showAd(state_, std::move(onReward));
}

// The body of present() is visible only in this source file, so each base needs its instantiation
// here; a new kind of ad without one fails to link.
template class SimulatedFullScreenAd<InterstitialAd>;
template class SimulatedFullScreenAd<AppOpenAd>;
template class SimulatedFullScreenAd<RewardedAd>;
template class SimulatedFullScreenAd<RewardedInterstitialAd>;

void SimulatedBanner::loadAd(const AdRequest&) {
  if (auto network = network_.lock()) network->loadBanner(state_);
}

void SimulatedNativeLoader::setHandlers(NativeLoaderHandlers handlers) {
  std::lock_guard lock(mutex_);
  handlers_ = std::move(handlers);
}

void SimulatedNativeLoader::loadAd(const AdRequest&) {
  NativeLoaderHandlers handlers;
  {
    std::lock_guard lock(mutex_);
    // Copies under the lock and calls the network after releasing it, so a handler that calls
    // setHandlers() does not deadlock. Handlers set later apply to later loads only.
    handlers = handlers_;
  }
  if (auto network = network_.lock()) network->loadNative(unitId_, std::move(handlers));
}

std::shared_ptr<const Texture> SimulatedNativeAd::getIconTexture() const { return iconTexture(); }
std::shared_ptr<const Texture> SimulatedNativeAd::getAdChoicesLogoTexture() const { return adChoicesTexture(); }
std::string SimulatedNativeAd::getHeadlineText() const { return creative(id_).headline; }
std::string SimulatedNativeAd::getCallToActionText() const { return creative(id_).callToAction; }
std::string SimulatedNativeAd::getAdvertiserText() const { return creative(id_).advertiser; }

bool SimulatedNativeAd::accepts(NativePart part) const {
  auto network = network_.lock();
  return network && !network->nativeRegistrationFails(part);
}

bool SimulatedNativeAd::registerIconImageGameObject(GameObject&) { return accepts(NativePart::Icon); }
bool SimulatedNativeAd::registerAdChoicesLogoGameObject(GameObject&) { return accepts(NativePart::AdChoices); }
bool SimulatedNativeAd::registerHeadlineTextGameObject(GameObject&) { return accepts(NativePart::Headline); }
bool SimulatedNativeAd::registerCallToActionTextGameObject(GameObject&) { return accepts(NativePart::CallToAction); }
bool SimulatedNativeAd::registerAdvertiserTextGameObject(GameObject&) { return accepts(NativePart::Advertiser); }

void SimulatedConsentForm::show(std::function<void(std::optional<FormError>)> onDismissed) {
  if (auto network = network_.lock()) network->showConsentForm(onDismissed);
}

}  // namespace ot
