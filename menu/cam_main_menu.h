#pragma once
#include "platform/engine/component.h"
#include "platform/engine/handle.h"

namespace ot {

// A menu camera that keeps the race camera on its object following the object tagged
// "Respawn", finding it again whenever it is gone.
class CamMainMenu : public Component {
 public:
  static constexpr const char* kFollowedTag = "Respawn";

  std::string_view className() const override { return "CamMainMenu"; }
  void inspect(Inspector& in) override;
  void update() override;

  Handle<GameObject> temp;
};

}  // namespace ot
