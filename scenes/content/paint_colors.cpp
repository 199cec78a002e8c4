/*
 * Maps a car and a paint number to one library material, found by a name made from both numbers.
 * Callers that pass the same pair therefore share the material, and a change to it shows on all of
 * them.
 */
#include "scenes/content/paint_colors.h"

#include <algorithm>

#include "platform/engine/material_library.h"

namespace ot {

const std::array<Color, kPaintCount>& paintColors() {
  static const std::array<Color, kPaintCount> colors{{
      {0.94f, 0.94f, 0.92f, 1},  // pearl white
      {0.06f, 0.06f, 0.07f, 1},  // gloss black
      {0.80f, 0.07f, 0.07f, 1},  // race red
      {0.10f, 0.30f, 0.85f, 1},  // royal blue
      {0.98f, 0.80f, 0.08f, 1},  // sun yellow
      {0.12f, 0.62f, 0.25f, 1},  // racing green
      {0.98f, 0.45f, 0.05f, 1},  // flame orange
      {0.50f, 0.15f, 0.72f, 1},  // violet
      {0.66f, 0.68f, 0.72f, 1},  // silver
      {0.05f, 0.75f, 0.80f, 1},  // cyan
  }};
  return colors;
}

std::string paintMaterialName(int carIndex, int paintIndex) {
  // The underscore keeps pairs apart: car 1 with paint 11 is CarPaint1_11, car 11 with paint 1 is
  // CarPaint11_1.
  return "CarPaint" + std::to_string(carIndex) + "_" + std::to_string(paintIndex);
}

Material* paintMaterial(MaterialLibrary& materials, int carIndex, int paintIndex) {
  // Only the colour lookup is clamped, so paint 12 reads the last colour, cyan, while its name
  // keeps the 12.
  const int shade = std::clamp(paintIndex, 0, kPaintCount - 1);
  Material* paint = materials.get(paintMaterialName(carIndex, paintIndex), paintColors()[shade]);
  paint->gloss = kPaintGloss;
  return paint;
}

}  // namespace ot
