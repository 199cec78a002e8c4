#pragma once
#include "platform/engine/game_object.h"
#include "scenes/content/car_looks.h"

namespace ot {

class MaterialLibrary;
struct Material;

// Where the body of a car ends, for the items and camera mounts placed on it.
struct BodyFrame {
  float top;         // height of the hull's top
  float hoodStart;   // z where the windscreen meets the hood
  float cabinTop;    // height of the roof
  float cabinFront;  // z of the cabin's front
};

BodyFrame bodyFrame(const CarLook& look);

// Builds the hull (the returned "Body", whose renderer takes the paint), the painted panels
// that follow it, the glass cabin, bumpers and lights under `root`.
GameObject* buildCarBody(GameObject* root, const CarLook& look, Material* bodyMaterial, MaterialLibrary& materials);

}  // namespace ot
