#include "platform/render/gpu_shaders.h"

namespace ot::gpuShaders {

// Every instance carries its own place, turn, size and colour, so one draw shows all the
// traffic cars' bodies, or all the trees.
const char* const kSceneVertex = R"(#version 300 es
layout(location = 0) in vec3 aCorner;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTurn;   // quaternion x, y, z, w
layout(location = 3) in vec4 aPlace;  // world position; w: 1 glows
layout(location = 4) in vec4 aSize;   // scale; w: gloss
layout(location = 5) in vec4 aColor;
uniform mat4 uWorldToClip;
uniform float uHighest;  // instances placed higher are left out (roofs cast no shadow)
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vLook;
vec3 turn(vec4 q, vec3 v) {
  vec3 t = 2.0 * cross(q.xyz, v);
  return v + q.w * t + cross(q.xyz, t);
}
vec3 inverseOf(vec3 s) {
  return vec3(abs(s.x) > 1e-6 ? 1.0 / s.x : 0.0, abs(s.y) > 1e-6 ? 1.0 / s.y : 0.0, abs(s.z) > 1e-6 ? 1.0 / s.z : 0.0);
}
void main() {
  vec3 world = aPlace.xyz + turn(aTurn, aCorner * aSize.xyz);
  vec3 n = aNormal * inverseOf(aSize.xyz);
  vNormal = turn(aTurn, dot(n, n) > 0.0 ? normalize(n) : vec3(0.0, 1.0, 0.0));
  vWorld = world;
  vColor = aColor;
  vLook = vec2(aPlace.w, aSize.w);
  gl_Position = aPlace.y > uHighest ? vec4(2.0, 2.0, 2.0, 1.0) : uWorldToClip * vec4(world, 1.0);
}
)";

// A sun, light from the sky above and the ground below, the lamps near the eye (head- and
// tail-lights at night), a highlight on glossy paint, then the fog of the software picture.
const char* const kSceneFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vLook;
uniform vec3 uEye;
uniform vec3 uTowardsSun;
uniform vec3 uSun;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform vec3 uFog;
uniform vec2 uFogRange;
uniform int uLampCount;
uniform vec4 uLampPlace[8];  // position, reach
uniform vec4 uLampColor[8];  // colour, cosine of the cone's half angle (-2: all round)
uniform vec3 uLampAim[8];
uniform mat4 uWorldToShadow;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowStrength;
out vec4 outColor;
// How much of the sun reaches the point: four taps of the shadow map, softened.
float sunlit(vec3 n) {
  if (uShadowStrength <= 0.0) return 1.0;
  vec4 p = uWorldToShadow * vec4(vWorld, 1.0);
  vec3 at = p.xyz * 0.5 + 0.5;
  if (any(lessThan(at, vec3(0.0))) || any(greaterThan(at, vec3(1.0)))) return 1.0;
  float bias = 0.0015 + 0.003 * (1.0 - max(dot(n, uTowardsSun), 0.0));
  vec2 texel = vec2(1.0) / vec2(textureSize(uShadowMap, 0));
  float lit = 0.0;
  for (int i = 0; i < 4; ++i) {
    vec2 offset = (vec2(float(i % 2), float(i / 2)) - 0.5) * texel * 1.5;
    lit += texture(uShadowMap, vec3(at.xy + offset, at.z - bias));
  }
  return mix(1.0, lit * 0.25, uShadowStrength);
}
void main() {
  vec3 toEye = uEye - vWorld;
  float distance = length(toEye);
  vec3 view = toEye / max(distance, 1e-4);
  vec3 n = normalize(vNormal);
  if (dot(n, view) < 0.0) n = -n;
  if (vLook.x > 0.5) {
    outColor = vColor;
    return;
  }
  vec3 light = mix(uGroundLight, uSkyLight, n.y * 0.5 + 0.5) + uSun * max(dot(n, uTowardsSun), 0.0) * sunlit(n);
  for (int i = 0; i < 8; ++i) {
    if (i >= uLampCount) break;
    vec3 toLamp = uLampPlace[i].xyz - vWorld;
    float d = length(toLamp);
    vec3 l = toLamp / max(d, 1e-4);
    float fall = clamp(1.0 - d / uLampPlace[i].w, 0.0, 1.0);
    fall *= fall;
    float cone = uLampColor[i].w;
    if (cone > -1.5) fall *= smoothstep(cone, cone + 0.2, dot(-l, uLampAim[i]));
    light += uLampColor[i].rgb * fall * max(dot(n, l), 0.0);
  }
  vec3 color = vColor.rgb * light;
  if (vLook.y > 0.0) {
    vec3 halfway = normalize(uTowardsSun + view);
    color += uSun * vLook.y * pow(max(dot(n, halfway), 0.0), 40.0);
  }
  float span = uFogRange.y - uFogRange.x;
  float t = span > 0.0 ? clamp((distance - uFogRange.x) / span, 0.0, 1.0) : step(uFogRange.y, distance);
  outColor = vec4(mix(color, uFog, t), vColor.a);
}
)";

// The shadow map keeps depth alone.
const char* const kShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Output pixels in, the canvas's y down.
const char* const kCanvasVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aShape;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aMode;
uniform vec2 uOutput;
out vec2 vUv;
out vec4 vShape;
out vec4 vColor;
flat out int vMode;
void main() {
  vUv = aUv;
  vShape = aShape;
  vColor = aColor;
  vMode = int(aMode + 0.5);
  gl_Position = vec4(aPosition.x / uOutput.x * 2.0 - 1.0, 1.0 - aPosition.y / uOutput.y * 2.0, 0.0, 1.0);
}
)";

// Modes: 0 a plain fill, 1 text from the atlas, 2 an image, 3 a rounded rectangle whose
// edge is found from the distance to it (vUv: the offset from its middle; vShape: half
// its size and the corner radius).
const char* const kCanvasFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vShape;
in vec4 vColor;
flat in int vMode;
uniform sampler2D uAtlas;
uniform sampler2D uImage;
out vec4 outColor;
void main() {
  vec4 c = vColor;
  if (vMode == 1) {
    c.a *= texture(uAtlas, vUv).r;
  } else if (vMode == 2) {
    c *= texture(uImage, vUv);
  } else if (vMode == 3) {
    vec2 q = abs(vUv) - vShape.xy + vShape.z;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
    c.a *= clamp(0.5 - d, 0.0, 1.0);
  }
  if (c.a <= 0.0) discard;
  outColor = vec4(c.rgb * c.a, c.a);
}
)";

}  // namespace ot::gpuShaders
