#pragma once

namespace ot::exact {

// The trigonometry the simulation uses, computed from the four basic operations and sqrt
// only, which IEEE 754 rounds the same way everywhere. glibc and emscripten's musl disagree
// in the last bit of sinf or atan2f now and then, and one bit is enough to part a replay
// from the race it recorded. Each works in double and rounds once to float, so it gives
// the correctly rounded result but in cases rarer than one in a billion.
float sin(float radians);
float cos(float radians);
float atan2(float y, float x);
float asin(float x);

}  // namespace ot::exact
