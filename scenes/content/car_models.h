#pragma once
#include <vector>

#include "customisation/saved_customisation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/material.h"
#include "platform/engine/scene.h"

namespace ot {

// One of the twelve cars built from boxes, with the layout both the showroom and the race
// rely on: a child named "...Chassis" whose children 0, 1, 2 are the hood, spoiler and neon
// groups, and a child named "...Transforms" whose children 0..3 are the wheels
// (front left, front right, rear left, rear right). Every group has exactly ten children,
// the items in order; each wheel has ten rim styles as children.
// Car 10 has no hood or spoiler kits: those two groups are empty.
// Items start hidden and rim 1 shown, the look of a car never customised.
struct CarModel {
  GameObject* root = nullptr;
  GameObject* body = nullptr;  // carries the MeshRenderer that takes the paint
  GameObject* chassis = nullptr;
  GameObject* transforms = nullptr;
  GameObject* hood = nullptr;
  GameObject* spoiler = nullptr;
  GameObject* neon = nullptr;
  GameObject* tyreFL = nullptr;
  GameObject* tyreFR = nullptr;
  GameObject* tyreRL = nullptr;
  GameObject* tyreRR = nullptr;
  GameObject* hoodMount = nullptr;   // where the hood view sits (HoodCameraMount)
  std::vector<Material*> colors;     // the ten paint materials of this car
  GameObject* chaseMount = nullptr;  // the point the chase camera aims at (ChaseCameraMount)
};

// Builds car carIndex (0..11; another index builds car 0's shape) facing +z, its wheels on
// the parent's ground plane.
CarModel buildCarModel(Scene& scene, GameObject* parent, int carIndex);

// The dressable parts of a built car, item lists not yet built.
CarParts carParts(const CarModel& model, int carIndex);

}  // namespace ot
