#pragma once
#include <vector>

#include "platform/engine/component.h"

namespace ot {

// Picks one of five scenery variants at random when the scene is created.
class EnvoirnmentSpawningLevels : public Component {
 public:
  static constexpr int kVariants = 5;

  std::string_view className() const override { return "EnvoirnmentSpawningLevels"; }
  void inspect(Inspector& in) override;
  void awake() override;

  std::vector<GameObject*> envoirnment;
  int chosen = -1;
};

}  // namespace ot
