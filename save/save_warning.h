#pragma once
#include <string_view>

#include "platform/engine/component.h"

namespace ot {

class GameObject;

// Shows the player one short line while the save store cannot write progress, and hides
// it again once a commit succeeds. The line is a child, so this component keeps ticking
// while it is hidden.
class SaveWarning : public Component {
 public:
  static constexpr std::string_view kText = "Progress can't be saved right now";

  std::string_view className() const override { return "SaveWarning"; }
  void inspect(Inspector& in) override;
  void update() override;

  GameObject* message = nullptr;
};

}  // namespace ot
