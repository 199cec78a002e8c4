/*
 * Builds the consent sheet once, hidden, and lets one caller at a time put it up. The stored
 * callback doubles as the showing flag, so present() and Dismiss() must change it and the canvas
 * together.
 */
#include "platform/ads/consent_form_modal.h"

#include "platform/ads/overlay_widgets.h"
#include "platform/engine/inspector.h"

namespace ot {

void ConsentFormModal::inspect(Inspector& in) {
  Component::inspect(in);
  in.value("showing", [this] { return InspectValue{showing()}; });
  in.handler("Dismiss", [this] { Dismiss(); });
}

void ConsentFormModal::awake() {
  root_ = overlay::makeCanvas(gameObject(), "ConsentFormCanvas", overlay::kConsentOrder);
  overlay::makeRect(*root_, "Shade", {0, 0, 1280, 720}, {0, 0, 0, 0.7f}, true)->anchors = Anchors::stretch();
  overlay::makeRect(*root_, "Sheet", {290, 140, 700, 440}, overlay::kSheet)->cornerRadius = 18;
  overlay::makeText(*root_, "Title", {290, 170, 700, 60}, "Your privacy matters", 40, overlay::kInk)->bold = true;
  overlay::makeText(*root_, "Body", {330, 250, 620, 40}, "We and our partners use data to choose the ads", 24,
                    overlay::kFaintInk);
  overlay::makeText(*root_, "Body2", {330, 290, 620, 40}, "you see. You can change your choice at any time.", 24,
                    overlay::kFaintInk);
  overlay::makeButton(*root_, "Consent", {490, 440, 300, 80}, "CONTINUE", "ConsentForm.Dismiss", [this] { Dismiss(); });
  root_->setActive(false);
}

bool ConsentFormModal::present(std::function<void()> onDismissed) {
  if (showing()) return false;
  // An empty callback would read as no form showing, so a do-nothing one takes its place.
  onDismissed_ = onDismissed ? std::move(onDismissed) : [] {};
  root_->setActive(true);
  return true;
}

bool ConsentFormModal::Dismiss() {
  if (!showing()) return false;
  // Take the callback out and clear the field before calling it, so the callback finds the form
  // down and may present another.
  std::function<void()> dismissed = std::move(onDismissed_);
  onDismissed_ = nullptr;
  root_->setActive(false);
  dismissed();
  return true;
}

}  // namespace ot
