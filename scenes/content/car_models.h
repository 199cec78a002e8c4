#pragma once
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/material.h"
#include "platform/engine/scene.h"

namespace ot {

// One of the twelve cars built from boxes, with the layout both the showroom and the race
// rely on: a child named "...Chassis" whose children 0, 1, 2 are the hood, spoiler and neon
// groups, and a child named "...Transforms" whose children 0..3 are the wheels
// (front left, front right, rear left, rear right). Every group has exactly ten children,
// the items in order; each wheel has ten rim styles as children.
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
  GameObject* hoodMount = nullptr;  // where the hood view sits
  std::vector<Material*> colors;    // the ten paint materials of this car
};

CarModel buildCarModel(Scene& scene, GameObject* parent, int carIndex);

}  // namespace ot
