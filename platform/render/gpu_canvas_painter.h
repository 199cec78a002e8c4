#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/canvas_painter.h"
#include "platform/render/gl_api.h"
#include "platform/render/gpu_program.h"
#include "platform/render/gpu_render_targets.h"
#include "platform/render/gpu_text_atlas.h"

namespace ot {

// Paints the canvases on the GPU: every shape of the frame goes into one vertex list and is
// drawn in as few calls as the clip changes and the images allow. Text comes from the
// atlas; rounded corners are cut in the shader.
class GpuCanvasPainter : public CanvasPainter {
 public:
  bool open(std::string& error);
  ~GpuCanvasPainter() override;
  // Starts a frame of the given output size, showing the pictures drawn on the GPU this
  // frame in place of their textures' pixels (kept by the caller until finish()); finish()
  // draws what was painted and returns the draw calls it took.
  void begin(int outputWidth, int outputHeight, const std::vector<GpuRenderTargets::Drawn>& drawn);
  int finish();

  void setClip(const PixelRect& clip) override;
  PixelRect clip() const override { return clip_; }
  void fillRect(const UiRect& rect, Rgba8 color) override;
  void fillRoundedRect(const UiRect& rect, float radius, Rgba8 color) override;
  void fillPolygon(const Vec2* corners, int count, Rgba8 color) override;
  void drawText(const TextCache::Rendered& text, Vec2 topLeft, Rgba8 color, const CanvasPose& pose) override;
  void drawImage(const Texture& texture, const UiRect& rect, Rgba8 tint, const CanvasPose& pose) override;
  bool holdsPictureOf(const Texture& texture) const override { return drawnPictureOf(texture) != nullptr; }

 private:
  struct Vertex {
    float x, y, u, v;
    float shape[4];
    uint8_t color[4];
    float mode;
  };
  enum Mode { kFill = 0, kText = 1, kImage = 2, kRounded = 3 };
  struct Batch {
    PixelRect clip;
    GLuint image;
    size_t first, count;
  };
  struct ImageEntry {
    GLuint texture = 0;
    uint64_t contentHash = 0;
    int64_t lastUsed = 0;
  };

  // A quad of four corners (clockwise from the top left) with their texture points.
  void quad(const Vec2 (&corners)[4], const Vec2 (&uv)[4], Rgba8 color, Mode mode, const float (&shape)[4] = {});
  void startBatch(GLuint image);
  void drawBatches();
  GLuint imageTexture(const Texture& texture);
  const GpuRenderTargets::Drawn* drawnPictureOf(const Texture& texture) const;
  void dropUnusedImages();

  GpuProgram program_;
  GpuTextAtlas atlas_;
  GLuint vertexArray_ = 0, vertexBuffer_ = 0;
  GLuint whiteImage_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  std::unordered_map<const Texture*, ImageEntry> images_;
  const std::vector<GpuRenderTargets::Drawn>* drawn_ = nullptr;
  PixelRect clip_;
  GLuint currentImage_ = 0;
  int width_ = 1, height_ = 1;
  int calls_ = 0;
  int64_t frame_ = 0;
};

}  // namespace ot
