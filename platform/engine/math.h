#pragma once
#include <algorithm>
#include <cmath>
#include <numbers>

namespace ot {

// π and the conversions between degrees and radians, as floats.
inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

// Speeds are kept in metres per second and shown in km/h.
inline constexpr float kKmhPerMetrePerSecond = 3.6f;

struct Vec2 {
  float x = 0, y = 0;
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  float length() const { return std::sqrt(x * x + y * y); }
  bool operator==(const Vec2&) const = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vec3 operator-() const { return {-x, -y, -z}; }
  Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  bool operator==(const Vec3&) const = default;
};

inline float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline Vec3 scaleEach(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline Vec3 normalized(Vec3 v) {
  float l = v.length();
  return l > 1e-9f ? v * (1.0f / l) : Vec3{};
}

struct Color {
  float r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color&) const = default;
};

inline float clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) {
  t = clamp01(t);
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// Moves each component of `from` towards `to` by at most `maxDelta`.
inline float moveTowards(float from, float to, float maxDelta) {
  if (std::fabs(to - from) <= maxDelta) return to;
  return from + (to > from ? maxDelta : -maxDelta);
}

// Rotation as a unit quaternion. Euler angles are degrees, applied z, then x, then y,
// so that yaw is about the world's up axis and roll about the object's forward axis.
struct Quat {
  float w = 1, x = 0, y = 0, z = 0;

  static Quat fromEuler(Vec3 degrees);
  static Quat axisAngle(Vec3 axis, float degrees);
  static Quat lookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
  Vec3 toEuler() const;
  Quat inverse() const { return {w, -x, -y, -z}; }

  // Inline: world transforms and collider boxes run these for every object every step.
  Quat operator*(const Quat& o) const {
    return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
  }
  // Forced: link-time optimisation left it a call in the renderer's and the colliders' loops.
  [[gnu::always_inline]] Vec3 rotate(Vec3 v) const {
    // Most objects sit unrotated in their parent; world positions walk whole hierarchies.
    if (x == 0 && y == 0 && z == 0) return v;
    Vec3 u{x, y, z};
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
  }
};

}  // namespace ot
