#pragma once
#include <functional>

#include "platform/engine/component.h"

namespace ot {

// The consent SDK's form: a modal above the game with one button that dismisses it.
class ConsentFormModal : public Component {
 public:
  std::string_view className() const override { return "ConsentForm"; }
  bool takesFrameCalls() const override { return false; }
  void inspect(Inspector& in) override;
  void awake() override;

  bool showing() const { return onDismissed_ != nullptr; }
  // Main thread. False when a form is already up.
  bool present(std::function<void()> onDismissed);
  // The button's handler; false when no form is up.
  bool Dismiss();

 private:
  std::function<void()> onDismissed_;
  GameObject* root_ = nullptr;
};

}  // namespace ot
