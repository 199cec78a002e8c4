#pragma once
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"

namespace ot {

struct Material;

// A pool of small meshes in the world that fly, fall, grow or shrink and vanish: tyre smoke,
// sparks and debris. It lives on an object of its own, so pieces finish their flight even
// when the car that threw them is hidden or gone.
class FlyingPieces : public Component {
 public:
  struct Launch {
    Vec3 at, velocity;
    float life, size;
    float growth;  // share the piece grows by over its life
    bool falls;    // falls and skids on the road; it also shrinks as it goes
  };

  std::string_view className() const override { return "FlyingPieces"; }
  void update() override;

  // `count` more pieces of `material`; returns the index of the first.
  size_t add(int count, Material* material, const char* name);
  void launch(size_t piece, const Launch& how);
  int active() const;
  // Real time after the race's end, when its clock may stand still; the race's own until then.
  bool realTime = false;

 private:
  struct Piece {
    Handle<GameObject> object;
    Launch how{};
    float age = 0;
  };
  std::vector<Piece> pieces_;
  int flying_ = 0;  // pieces in the air; none: nothing to move
};

}  // namespace ot
