#include "ads/ads_manager.h"

namespace ot {

bool AdsManager::consentPending() const {
  AdsSdk* ads = sdk();
  return ads && ads->consent().consentStatus() == ConsentStatus::Required;
}

// The consent steps run on the main thread: the form is a screen.
void AdsManager::OnConsentInfoUpdated(std::optional<FormError> error) {
  if (error) return logError(error->toString());
  AdsSdk* ads = sdk();
  if (ads && ads->consent().isConsentFormAvailable()) LoadConsentForm();
}

void AdsManager::LoadConsentForm() {
  if (AdsSdk* ads = sdk())
    ads->consent().loadConsentForm(
        onMainThread<std::shared_ptr<ConsentForm>, std::optional<FormError>>(&AdsManager::OnLoadConsentForm));
}

void AdsManager::OnLoadConsentForm(const std::shared_ptr<ConsentForm>& form, std::optional<FormError> error) {
  if (error) return logError(error->toString());
  {
    std::lock_guard lock(gate_->mutex);
    consentForm_ = form;
  }
  AdsSdk* ads = sdk();
  if (!form || !ads || ads->consent().consentStatus() != ConsentStatus::Required) return;
  form->show(onMainThread<std::optional<FormError>>(&AdsManager::OnShowForm));
}

// Dismissed: load the form again, which shows it again while consent is still required.
void AdsManager::OnShowForm(std::optional<FormError> error) {
  if (error) return logError(error->toString());
  LoadConsentForm();
}

}  // namespace ot
