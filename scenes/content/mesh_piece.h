#pragma once
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh_renderer.h"

namespace ot {

// Where a piece of a built model sits, relative to its parent.
struct PiecePlacement {
  PiecePlacement(Vec3 at, Vec3 size = {1, 1, 1}, Vec3 angles = {}) : position(at), scale(size), euler(angles) {}
  Vec3 position;
  Vec3 scale;
  Vec3 euler;
};

// Turns a wedge, which rises towards +z, to rise towards the rear.
inline constexpr Vec3 kRisingToTheRear{0, 180, 0};

// Adds a child drawn as one mesh: the building block of cars, items and the garage.
GameObject* addPiece(GameObject* parent, std::string name, MeshKind mesh, Material* material,
                     const PiecePlacement& placement);

}  // namespace ot

namespace ot {

// How far from the camera the small details of cars (lamps, trim, window bands, spokes) are
// still drawn.
inline constexpr float kDetailDistance = 70;

// Marks a built piece as such a detail; returns it.
GameObject* asDetail(GameObject* piece);

// Has a built piece drawn as the plainer `farMesh` beyond the details' distance; returns it.
GameObject* plainerFarAway(GameObject* piece, MeshKind farMesh);

class MaterialLibrary;

// A material shared by name; `color` and `emissive` apply when it is first made.
Material* sharedMaterial(MaterialLibrary& materials, const std::string& name, Color color, bool emissive = false);

}  // namespace ot

namespace ot {

// The same thin box turned on its side (a quarter turn about its own z, its x and y sizes
// swapped), for pieces above the ground: the renderer draws thin flat boxes with the floors,
// under everything else, which would hide a wing or a roof behind the car it sits on.
PiecePlacement onItsSide(PiecePlacement flat);

}  // namespace ot
