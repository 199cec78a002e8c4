#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ot {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
};

struct FormError {
  int code = 0;
  std::string message;
  std::string toString() const { return "Code: " + std::to_string(code) + ", Message: " + message; }
};

// A loaded consent form; show calls back when the user dismisses it.
class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  virtual void show(std::function<void(std::optional<FormError>)> onDismissed) = 0;
};

// The consent SDK. Callbacks may arrive on the SDK's own thread.
class ConsentSdk {
 public:
  using UpdateCallback = std::function<void(std::optional<FormError>)>;
  using FormCallback = std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)>;

  virtual ~ConsentSdk() = default;
  virtual void requestConsentInfoUpdate(const ConsentRequestParameters& parameters, UpdateCallback onUpdated) = 0;
  virtual bool isConsentFormAvailable() const = 0;
  virtual ConsentStatus consentStatus() const = 0;
  virtual void loadConsentForm(FormCallback onLoaded) = 0;
};

}  // namespace ot
