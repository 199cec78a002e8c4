/*
 * Draws a frame in a fixed order: camera pictures into their textures, then the scene, then the
 * canvases on top. draw() works on whatever framebuffer is bound, and capture() binds one of its
 * own, calls draw() and copies the result into a pixel buffer. The pictures come first because the
 * canvases sample them, and targets_ holds the list that links the two steps. The capture buffers
 * are kept between calls and rebuilt when the size changes.
 */
#include "platform/render/gpu_renderer.h"

#include <algorithm>
#include <vector>

#include "platform/engine/canvas_layout.h"
#include "platform/render/scene_walk.h"

namespace ot {

namespace {
constexpr GLint kWantedSamples = 4;
}

std::unique_ptr<GpuRenderer> GpuRenderer::create(std::string& error) {
  std::unique_ptr<FontLibrary> fonts = FontLibrary::open(OT_FONT_DIR, error);
  if (!fonts) return nullptr;
  std::unique_ptr<GpuRenderer> renderer(new GpuRenderer(std::move(fonts)));
  if (!renderer->open(error)) return nullptr;
  return renderer;
}

// Members are built in the order the header declares them: text_ is made from the library in
// fonts_, and canvas_ from text_, so that order must stay.
GpuRenderer::GpuRenderer(std::unique_ptr<FontLibrary> fonts)
    : fonts_(std::move(fonts)), text_(*fonts_), canvas_(text_) {}

GpuRenderer::~GpuRenderer() { releaseCapture(); }

bool GpuRenderer::open(std::string& error) { return scene_.open(error) && painter_.open(error); }

void GpuRenderer::draw(Engine& engine, int width, int height, FrameParts parts) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  // The same layout and full-screen view as the software renderer, so the two pictures agree.
  CanvasLayout layout = CanvasLayout::of(engine.screen().resizedTo(width, height));
  targets_.beginFrame();
  int calls = parts.scene ? drawIntoTextures(engine) : 0;
  // glClear obeys the scissor box and the depth mask, so both are reset before the whole output is
  // cleared.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (parts.scene) calls += scene_.draw(engine, {0, 0, width, height}, height);
  // The list is complete by now, and it must not change before finish(), as the painter keeps a
  // pointer to it.
  painter_.begin(width, height, targets_.drawn());
  if (parts.canvases) canvas_.drawCanvases(engine, painter_, layout);
  calls += painter_.finish();
  glDisable(GL_SCISSOR_TEST);
  text_.endFrame();
  lastDrawCalls_ = calls;
}

int GpuRenderer::drawIntoTextures(Engine& engine) {
  GLint drawing = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
  int calls = 0;
  for (const Camera* camera : sceneWalk::camerasIntoTextures(engine)) {
    const Texture& texture = *camera->targetTexture;
    if (texture.width <= 0 || texture.height <= 0) continue;
    glBindFramebuffer(GL_FRAMEBUFFER, targets_.claim(texture, camera->flipped).framebuffer);
    calls += scene_.drawIntoTexture(engine, *camera, texture.width, texture.height);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
  return calls;
}

void GpuRenderer::releaseCapture() {
  GLuint buffers[] = {drawn_, resolved_};
  GLuint storage[] = {drawnColor_, drawnDepth_, resolvedColor_};
  // GL ignores the name 0, so this also works before the first capture.
  glDeleteFramebuffers(2, buffers);
  glDeleteRenderbuffers(3, storage);
  drawn_ = drawnColor_ = drawnDepth_ = resolved_ = resolvedColor_ = 0;
  captureWidth_ = captureHeight_ = 0;
}

void GpuRenderer::prepareCapture(int width, int height) {
  if (drawn_ && width == captureWidth_ && height == captureHeight_) return;
  releaseCapture();
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  // Colour and depth take the same sample count, without which the framebuffer would be
  // incomplete.
  GLsizei samples = std::min(kWantedSamples, most);
  glGenFramebuffers(1, &drawn_);
  glGenRenderbuffers(1, &drawnColor_);
  glGenRenderbuffers(1, &drawnDepth_);
  glBindRenderbuffer(GL_RENDERBUFFER, drawnColor_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, drawnDepth_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, drawnColor_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, drawnDepth_);
  glGenFramebuffers(1, &resolved_);
  glGenRenderbuffers(1, &resolvedColor_);
  glBindRenderbuffer(GL_RENDERBUFFER, resolvedColor_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolvedColor_);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  captureWidth_ = width;
  captureHeight_ = height;
}

void GpuRenderer::capture(Engine& engine, OffscreenTarget& target, FrameParts parts) {
  int width = target.width(), height = target.height();
  prepareCapture(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
  draw(engine, width, height, parts);
  // A multisampled framebuffer cannot be read directly, so its samples are first resolved into the
  // plain one of equal size and format.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // GL's rows run bottom up.
  PixelBuffer& pixels = target.pixels();
  for (int y = 0; y < height; ++y) {
    // The top row of the target comes from GL's last: with a height of 720, y = 0 reads row 719.
    const uint8_t* from = rgba.data() + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * 4;
    uint32_t* to = pixels.row(y);
    // Packs to 0xAARRGGBB with full alpha, whatever the blending left there: bytes 0x12, 0x34,
    // 0x56 become 0xFF123456.
    for (int x = 0; x < width; ++x, from += 4)
      to[x] = 0xFF000000u | (uint32_t{from[0]} << 16) | (uint32_t{from[1]} << 8) | from[2];
  }
}

}  // namespace ot
