#pragma once
#include <memory>
#include <string>

#include "platform/engine/component.h"

namespace ot {

class Text;

// The "SUBMIT" of a daily run's results: sends the last daily run once and shows the
// leaderboard's answer. The answer may come after the scene is gone, so it lands in a
// shared slot, not in the component.
class DailySubmit : public Component {
 public:
  std::string_view className() const override { return "DailySubmit"; }
  void inspect(Inspector& in) override;
  void update() override;

  void SubmitButton();

  // Scene set-up.
  Text* answerLabel = nullptr;

  bool sent = false;
  std::string answer;  // shown, empty until the leaderboard answered

 private:
  std::shared_ptr<std::string> answer_ = std::make_shared<std::string>();
};

}  // namespace ot
