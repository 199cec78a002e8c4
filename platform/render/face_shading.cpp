#include "platform/render/face_shading.h"

namespace ot {

namespace {
// The sun stands high, a little to the left and behind the usual camera, so the tops,
// the sides and the fronts of boxes read as three different tones.
const Vec3 kTowardsSun = normalized({-0.45f, 0.8f, -0.4f});
constexpr float kAmbient = 0.5f;
constexpr float kDiffuse = 0.5f;
}  // namespace

Color FaceShading::shade(const Material& material, Vec3 worldNormal, float distance) const {
  if (material.emissive) return material.color;
  float light = kAmbient + kDiffuse * std::max(0.0f, dot(worldNormal, kTowardsSun));
  Color lit{material.color.r * light, material.color.g * light, material.color.b * light, material.color.a};
  return fogged(lit, distance);
}

Color FaceShading::fogged(Color c, float distance) const {
  float span = settings_.fogEnd - settings_.fogStart;
  float t = span > 0 ? clamp01((distance - settings_.fogStart) / span) : (distance >= settings_.fogEnd ? 1.0f : 0.0f);
  const Color& f = settings_.fog;
  return {c.r + (f.r - c.r) * t, c.g + (f.g - c.g) * t, c.b + (f.b - c.b) * t, c.a};
}

}  // namespace ot
