#pragma once
#include "platform/engine/game_object.h"
#include "platform/engine/material.h"
#include "platform/engine/random.h"
#include "scenes/content/environments.h"

namespace ot {

// The look of one environment's roadside, shared by every piece of scenery it places.
struct SceneryStyle {
  SceneryKind kind;
  Material* main;
  Material* accent;
  Material* glow;  // lamps and lit windows
  Material* pool;  // the light of street lamps on the road
};

SceneryStyle sceneryStyle(Scene& scene, const Environment& environment, SceneryKind kind);

// Places the scenery of one road segment (z from 0 to length, local to the segment) on both
// sides of a road whose edge lies `edge` metres from its centre.
void addSegmentScenery(GameObject* segment, const SceneryStyle& style, float edge, float length, Random& random);

}  // namespace ot
