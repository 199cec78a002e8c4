#pragma once
#include <vector>

#include "platform/engine/texture.h"
#include "platform/render/gl_api.h"

namespace ot {

// The pictures cameras draw into on the GPU (a mirror's view): a colour texture with a
// depth buffer behind a framebuffer, made once per size and reused frame after frame.
// The canvases then sample the colour texture where they show the camera's texture.
class GpuRenderTargets {
 public:
  struct Target {
    int width = 0, height = 0;
    GLuint framebuffer = 0, color = 0, depth = 0;
  };
  // What the frame's canvases show in place of a texture's own pixels.
  struct Drawn {
    const Texture* texture;
    GLuint color;
    bool flipped;  // turned left to right, as a mirror shows it
  };

  GpuRenderTargets() = default;
  ~GpuRenderTargets();
  GpuRenderTargets(const GpuRenderTargets&) = delete;
  GpuRenderTargets& operator=(const GpuRenderTargets&) = delete;

  // Forgets the last frame's pictures; their targets stay for this frame's.
  void beginFrame();
  // A target of the texture's size not yet drawn this frame, recorded as showing it.
  const Target& claim(const Texture& texture, bool flipped);
  const std::vector<Drawn>& drawn() const { return drawn_; }

 private:
  std::vector<Target> targets_;
  std::vector<bool> claimed_;
  std::vector<Drawn> drawn_;
};

}  // namespace ot
