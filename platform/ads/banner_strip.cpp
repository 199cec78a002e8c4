/*
 * Builds a placeholder banner once, hidden, then polls bannerLoaded from update() and switches the
 * whole canvas to match.
 */
#include "platform/ads/banner_strip.h"

#include "platform/ads/overlay_widgets.h"
#include "platform/engine/inspector.h"

namespace ot {

void BannerStrip::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("showing", showing);
}

void BannerStrip::awake() {
  root_ = overlay::makeCanvas(gameObject(), "BannerCanvas", overlay::kBannerOrder);
  overlay::makeRect(*root_, "Strip", {320, 0, 640, 100}, overlay::kSheet);
  overlay::makeText(*root_, "Ad", {330, 8, 60, 30}, "Ad", 20, overlay::kAction)->bold = true;
  overlay::makeText(*root_, "Headline", {400, 25, 540, 50}, "Test banner ad", 30, overlay::kInk);
  // The strip keeps to the top of any screen.
  for (const auto& part : root_->children()) overlay::anchor(*part, Anchors::at(0.5f, 0));
  // Hidden to agree with showing being false; otherwise update() would see no change and leave the
  // strip up.
  root_->setActive(false);
}

void BannerStrip::update() {
  // An unset bannerLoaded counts as not loaded.
  bool loaded = bannerLoaded && bannerLoaded();
  if (loaded == showing) return;
  showing = loaded;
  root_->setActive(showing);
}

}  // namespace ot
