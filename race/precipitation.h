#pragma once
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"

namespace ot {

struct Material;

// Rain or snow falling in a box of air that rides ahead of the camera: each drop or flake
// falls, drifts and wraps round the box, so a few dozen fill the view. Their places come from
// a fixed sequence, never from a random stream the race draws from.
class Precipitation : public Component {
 public:
  std::string_view className() const override { return "Precipitation"; }
  void inspect(Inspector& in) override;
  void start() override;
  void update() override;

  GameObject* cameraMain = nullptr;
  Material* material = nullptr;
  int count = 60;
  float fallSpeed = 12;  // metres a second
  float drift = 0;       // sideways sway of snow, metres a second
  Vec3 pieceSize{0.03f, 0.7f, 0.03f};
  Vec3 box{24, 9, 36};  // across, up, ahead of the camera

 private:
  std::vector<Handle<GameObject>> pieces_;
  double clock_ = 0;
};

}  // namespace ot
