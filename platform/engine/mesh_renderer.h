#pragma once
#include "platform/engine/component.h"
#include "platform/engine/material.h"

namespace ot {

enum class MeshKind { Box, Wedge, Cylinder, Quad, Bevelled, CoarseCylinder };

// Draws a unit mesh scaled by the object's transform: a box of 1x1x1, a wedge rising
// towards +z, a cylinder along x (wheels), a flat quad in the xz plane, a box whose top
// edges along z are chamfered (car hulls and cabins), or a cylinder of half the sides.
class MeshRenderer : public Component {
 public:
  bool takesFrameCalls() const override { return false; }
  std::string_view className() const override { return "MeshRenderer"; }
  MeshKind mesh = MeshKind::Box;
  Material* material = nullptr;
  // Above 0: a small detail (a lamp, a window band, a wheel's spokes), not drawn farther than
  // this many metres from the camera, where it would cover a pixel or two.
  float drawDistance = 0;
  // Above 0: farther than this many metres from the camera the mesh is drawn as `farMesh`, a
  // plainer shape of the same size, where the finer one would cover the same few pixels.
  float farDistance = 0;
  MeshKind farMesh = MeshKind::Box;
};

}  // namespace ot
