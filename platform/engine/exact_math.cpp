#include "platform/engine/exact_math.h"

#include <cmath>
#include <limits>

namespace ot::exact {

namespace {

constexpr double kHalfPi = 1.57079632679489661923;
constexpr double kQuarterPi = 0.78539816339744830962;
constexpr double kPiDouble = 3.14159265358979323846;
// π/2 as its first 33 bits and the rest, so k times the first part is exact for every k
// an angle of the race needs (Cody and Waite's reduction).
constexpr double kHalfPiHead = 1.57079632673412561417e+00;
constexpr double kHalfPiTail = 6.07710050650619224932e-11;

bool negative(double value) { return std::signbit(value); }

// Taylor series on |r| <= π/4, in Horner form: the last term left out is below 1e-17.
double sinNear(double r) {
  double r2 = r * r;
  double p = 1.0 / 1307674368000.0;  // 1/15!
  p = p * r2 - 1.0 / 6227020800.0;
  p = p * r2 + 1.0 / 39916800.0;
  p = p * r2 - 1.0 / 362880.0;
  p = p * r2 + 1.0 / 5040.0;
  p = p * r2 - 1.0 / 120.0;
  p = p * r2 + 1.0 / 6.0;
  return r - r * r2 * p;
}

double cosNear(double r) {
  double r2 = r * r;
  double p = 1.0 / 20922789888000.0;  // 1/16!
  p = p * r2 - 1.0 / 87178291200.0;
  p = p * r2 + 1.0 / 479001600.0;
  p = p * r2 - 1.0 / 3628800.0;
  p = p * r2 + 1.0 / 40320.0;
  p = p * r2 - 1.0 / 720.0;
  p = p * r2 + 1.0 / 24.0;
  p = p * r2 - 0.5;
  return 1.0 + r2 * p;
}

// sin of r + quadrant * π/2 for r already reduced.
double sinQuadrant(double r, int quadrant) {
  switch (quadrant & 3) {
    case 0: return sinNear(r);
    case 1: return cosNear(r);
    case 2: return -sinNear(r);
    default: return -cosNear(r);
  }
}

double sinOf(double x, int extraQuadrants) {
  // Past a million radians the product k times the head is no longer exact; such an angle
  // means nothing in a race, so it is only folded into range the same way on every build.
  constexpr double kFarAngle = 1e6;
  if (std::fabs(x) > kFarAngle) x = std::fmod(x, 4 * kHalfPi);
  double k = std::nearbyint(x / kHalfPi);
  double r = (x - k * kHalfPiHead) - k * kHalfPiTail;
  return sinQuadrant(r, static_cast<int>(std::fmod(k, 4.0)) + extraQuadrants);
}

// atan on |t| <= tan(π/8): halving the angle once (atan t = 2 atan(t / (1 + √(1 + t²))))
// brings it under 0.2, where eleven terms of the series reach double precision.
double atanSmall(double t) {
  double v = t / (1.0 + std::sqrt(1.0 + t * t));
  double v2 = v * v;
  double p = 1.0 / 23.0;
  for (int n = 21; n >= 3; n -= 2) p = 1.0 / n - v2 * p;
  return 2.0 * (v - v * v2 * p);
}

// atan on 0 <= t <= 1.
double atanUnit(double t) {
  constexpr double kTanEighthPi = 0.41421356237309504880;
  if (t <= kTanEighthPi) return atanSmall(t);
  return kQuarterPi + atanSmall((t - 1.0) / (t + 1.0));
}

// atan2 for finite y >= 0 and x > 0 in double.
double atanFirstQuadrant(double y, double x) {
  if (y <= x) return atanUnit(y / x);
  return kHalfPi - atanUnit(x / y);
}

}  // namespace

float sin(float radians) {
  if (!std::isfinite(radians)) return std::numeric_limits<float>::quiet_NaN();
  if (radians == 0) return radians;
  return static_cast<float>(sinOf(radians, 0));
}

float cos(float radians) {
  if (!std::isfinite(radians)) return std::numeric_limits<float>::quiet_NaN();
  return static_cast<float>(sinOf(radians, 1));
}

float atan2(float y, float x) {
  if (std::isnan(y) || std::isnan(x)) return std::numeric_limits<float>::quiet_NaN();
  double ay = std::fabs(static_cast<double>(y));
  double ax = std::fabs(static_cast<double>(x));
  double angle = 0;
  if (std::isinf(ay) && std::isinf(ax))
    angle = kQuarterPi;
  else if (std::isinf(ay) || (ax == 0 && ay != 0))
    angle = kHalfPi;
  else if (std::isinf(ax) || ay == 0)
    angle = 0;
  else
    angle = atanFirstQuadrant(ay, ax);
  if (negative(x)) angle = (std::isinf(ay) && std::isinf(ax) ? 3 * kQuarterPi : kPiDouble - angle);
  return static_cast<float>(negative(y) ? -angle : angle);
}

float asin(float x) {
  if (std::isnan(x) || std::fabs(x) > 1) return std::numeric_limits<float>::quiet_NaN();
  if (x == 0) return x;
  auto v = static_cast<double>(x);
  double cosine = std::sqrt((1.0 - v) * (1.0 + v));
  double angle = cosine == 0 ? kHalfPi : atanFirstQuadrant(std::fabs(v), cosine);
  return static_cast<float>(negative(v) ? -angle : angle);
}

}  // namespace ot::exact
