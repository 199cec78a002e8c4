#pragma once
#include "platform/engine/game_object.h"

namespace ot {

class MaterialLibrary;

// The garage room around the turntable at the parent's origin: floor, turntable, walls,
// ceiling with light strips, a sign and a few props. The open side faces +x, where the
// garage camera stands.
void buildGarageBackdrop(GameObject* parent, MaterialLibrary& materials);

// Height of the turntable's top, where the showroom cars stand.
inline constexpr float kTurntableTop = 0.08f;

}  // namespace ot
