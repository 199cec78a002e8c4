#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/ad_types.h"
#include "platform/engine/raw_image.h"

namespace ot {

class GameObject;

// A loaded native ad: its parts, and the scene objects that show them. Each registration
// answers whether the SDK accepted the object.
class NativeAd {
 public:
  virtual ~NativeAd() = default;
  virtual std::shared_ptr<const Texture> getIconTexture() const = 0;
  virtual std::shared_ptr<const Texture> getAdChoicesLogoTexture() const = 0;
  virtual std::string getHeadlineText() const = 0;
  virtual std::string getCallToActionText() const = 0;
  virtual std::string getAdvertiserText() const = 0;
  virtual bool registerIconImageGameObject(GameObject& object) = 0;
  virtual bool registerAdChoicesLogoGameObject(GameObject& object) = 0;
  virtual bool registerHeadlineTextGameObject(GameObject& object) = 0;
  virtual bool registerCallToActionTextGameObject(GameObject& object) = 0;
  virtual bool registerAdvertiserTextGameObject(GameObject& object) = 0;
};

// Either event may arrive on the SDK's own thread.
struct NativeLoaderHandlers {
  std::function<void(std::shared_ptr<NativeAd>)> loaded;
  std::function<void(const AdError&)> failedToLoad;
};

// Loads native ads for one ad unit.
class NativeAdLoader {
 public:
  virtual ~NativeAdLoader() = default;
  virtual void setHandlers(NativeLoaderHandlers handlers) = 0;
  virtual void loadAd(const AdRequest& request) = 0;
};

}  // namespace ot
