#pragma once
#include <array>
#include <string>

#include "platform/engine/math.h"

namespace ot {

class MaterialLibrary;
struct Material;

inline constexpr int kPaintCount = 10;
// How strongly lacquered paint catches the sun.
inline constexpr float kPaintGloss = 0.6f;

// The ten paints of the garage, paint 1 first.
const std::array<Color, kPaintCount>& paintColors();

// Paint i of car n, the one material both the showroom car and the race car of n use.
Material* paintMaterial(MaterialLibrary& materials, int carIndex, int paintIndex);
std::string paintMaterialName(int carIndex, int paintIndex);

}  // namespace ot
