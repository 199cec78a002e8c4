/*
 * Converts float colours to SDL's 8-bit channels, clamped first and then rounded to nearest: 0.5
 * gives 128.
 */
#pragma once
#include <SDL2/SDL.h>

#include "platform/engine/math.h"

namespace ot {

inline Uint8 colorByte(float channel) { return static_cast<Uint8>(clamp01(channel) * 255.0f + 0.5f); }

inline SDL_Color toSdlColor(Color c) { return {colorByte(c.r), colorByte(c.g), colorByte(c.b), colorByte(c.a)}; }

}  // namespace ot
