#pragma once
#include <vector>

#include "platform/engine/component.h"

namespace ot {

class MeshRenderer;

// Sits on a car's body: the body's renderer takes the paint, and the other painted panels
// (hood slope, roof, fastback) follow whatever material it holds.
class PaintMirror : public Component {
 public:
  std::string_view className() const override { return "PaintMirror"; }
  void start() override;
  void lateUpdate() override;

  std::vector<MeshRenderer*> panels;

 private:
  const MeshRenderer* body_ = nullptr;  // found at start
};

}  // namespace ot
