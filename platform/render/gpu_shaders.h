#pragma once

namespace ot::gpuShaders {

// GLSL ES 3.00, the same text for OpenGL ES 3.0 and WebGL 2.
extern const char* const kSceneVertex;
extern const char* const kSceneFragment;
extern const char* const kShadowFragment;
extern const char* const kCanvasVertex;
extern const char* const kCanvasFragment;

constexpr int kMostLights = 8;

}  // namespace ot::gpuShaders
