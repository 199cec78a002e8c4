#pragma once
#include "platform/ads/ad_types.h"

namespace ot {

enum class AdSize { Banner };
enum class AdPosition { Top, Bottom };

// A banner strip; it appears once loaded and goes when destroyed.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void loadAd(const AdRequest& request) = 0;
  virtual void destroy() = 0;
};

}  // namespace ot
