#pragma once
#include "platform/engine/material.h"
#include "platform/engine/math.h"
#include "platform/engine/scene.h"

namespace ot {

// The colour of a flat face: the material lit by one fixed sun plus ambient light, then
// faded into the scene's fog by distance. Emissive materials skip both.
class FaceShading {
 public:
  explicit FaceShading(const RenderSettings& settings) : settings_(settings) {}

  Color shade(const Material& material, Vec3 worldNormal, float distance) const;
  Color fogged(Color color, float distance) const;

 private:
  const RenderSettings& settings_;
};

}  // namespace ot
