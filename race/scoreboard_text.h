#pragma once
#include <cstdint>
#include <string>

namespace ot {

// Fixed-point text with `decimals` digits after the point ("F0", "F1", "F2"), rounding the
// value's exact binary amount half away from zero: 2.25 reads "2.3" with one decimal.
std::string fixedText(double value, int decimals);

// The general number format: plain digits below ten million, seven significant digits
// with an exponent above ("1.234568E+07").
std::string generalText(float value);

}  // namespace ot
