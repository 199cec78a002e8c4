/*
 * Collects canvas shapes as triangles and sends them to OpenGL in as few draw calls as their order
 * allows. Between begin and finish each shape appends vertices to a batch, and a new batch starts
 * when the clip or the image changes. drawBatches normally runs at finish, but also midway when
 * the text atlas is full or a batched image is about to be replaced. Every method that touches
 * OpenGL, the destructor included, needs the context to be current.
 */
#include "platform/render/gpu_canvas_painter.h"

#include <algorithm>
#include <cstddef>

#include "platform/render/gpu_shaders.h"

namespace ot {

namespace {

// About four seconds at 60 frames a second.
constexpr int64_t kKeepImageFrames = 240;

GLuint newTexture(int width, int height, const unsigned char* rgba) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // The default minifying filter expects mipmaps, and without them the texture would count as
  // incomplete, so the filter has to be set.
  for (GLenum p : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) glTexParameteri(GL_TEXTURE_2D, p, GL_NEAREST);
  for (GLenum p : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, p, GL_CLAMP_TO_EDGE);
  return texture;
}

uint64_t hashOf(const std::vector<unsigned char>& bytes) {
  uint64_t h = 1469598103934665603ull;
  // Multiplying after each xor makes the order of the bytes count as well as their values;
  // unsigned overflow simply wraps.
  for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
  return h;
}

}  // namespace

GpuCanvasPainter::~GpuCanvasPainter() {
  for (auto& [texture, entry] : images_) glDeleteTextures(1, &entry.texture);
  if (whiteImage_) glDeleteTextures(1, &whiteImage_);
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

bool GpuCanvasPainter::open(std::string& error) {
  // A shader that fails to build ends here with its reason, before any buffer or texture is made.
  if (!program_.build(gpuShaders::kCanvasVertex, gpuShaders::kCanvasFragment, error)) return false;
  atlas_.open();
  const unsigned char white[4] = {255, 255, 255, 255};
  whiteImage_ = newTexture(1, 1, white);
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // With a buffer bound, OpenGL reads the pointer argument as a byte offset into that buffer.
  auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };  // NOLINT(performance-no-int-to-ptr)
  const GLsizei stride = sizeof(Vertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, shape)));
  glEnableVertexAttribArray(3);
  // Normalised, so a colour byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex, color)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, mode)));
  glBindVertexArray(0);
  return true;
}

// Only the address of the list is kept, so it must stay alive and unchanged until finish. Sizes
// below 1 count as 1.
void GpuCanvasPainter::begin(int outputWidth, int outputHeight, const std::vector<GpuRenderTargets::Drawn>& drawn) {
  drawn_ = &drawn;
  width_ = std::max(outputWidth, 1);
  height_ = std::max(outputHeight, 1);
  clip_ = {0, 0, width_, height_};
  vertices_.clear();
  batches_.clear();
  currentImage_ = whiteImage_;
  calls_ = 0;
  ++frame_;
}

// Images drawn this frame carry its number, so dropping old ones can't touch them. The count
// covers draws made midway as well.
int GpuCanvasPainter::finish() {
  drawBatches();
  dropUnusedImages();
  drawn_ = nullptr;
  return calls_;
}

void GpuCanvasPainter::setClip(const PixelRect& clip) { clip_ = clip.intersect({0, 0, width_, height_}); }

void GpuCanvasPainter::startBatch(GLuint image) {
  // Only the last batch can grow, because joining an earlier one would change what lies on top.
  // Shapes and text share the white image, so a plate and its caption under one clip take a single
  // draw call.
  const bool same = !batches_.empty() && batches_.back().image == image && batches_.back().clip.x0 == clip_.x0 &&
                    batches_.back().clip.y0 == clip_.y0 && batches_.back().clip.x1 == clip_.x1 &&
                    batches_.back().clip.y1 == clip_.y1;
  if (!same) batches_.push_back({clip_, image, vertices_.size(), 0});
}

// The corners must go round the shape in order, since it is split into triangles 0, 1, 2 and 0, 2,
// 3. Nothing is indexed, so each quad adds six vertices.
void GpuCanvasPainter::quad(const Vec2 (&corners)[4], const Vec2 (&uv)[4], Rgba8 color, Mode mode,
                            const float (&shape)[4]) {
  if (clip_.empty()) return;
  startBatch(currentImage_);
  for (int i : {0, 1, 2, 0, 2, 3})
    vertices_.push_back({corners[i].x,
                         corners[i].y,
                         uv[i].x,
                         uv[i].y,
                         {shape[0], shape[1], shape[2], shape[3]},
                         {color.r, color.g, color.b, color.a},
                         static_cast<float>(mode)});
  batches_.back().count += 6;
}

void GpuCanvasPainter::fillRect(const UiRect& rect, Rgba8 color) {
  if (color.a == 0 || rect.w <= 0 || rect.h <= 0) return;
  currentImage_ = whiteImage_;
  const Vec2 corners[4] = {
      {rect.x, rect.y}, {rect.x + rect.w, rect.y}, {rect.x + rect.w, rect.y + rect.h}, {rect.x, rect.y + rect.h}};
  quad(corners, {}, color, kFill);
}

void GpuCanvasPainter::fillRoundedRect(const UiRect& rect, float radius, Rgba8 color) {
  if (color.a == 0 || rect.w <= 0 || rect.h <= 0) return;
  // A radius below one pixel is drawn as a plain rectangle.
  if (radius < 1) return fillRect(rect, color);
  currentImage_ = whiteImage_;
  float hw = rect.w / 2, hh = rect.h / 2;
  const Vec2 corners[4] = {
      {rect.x, rect.y}, {rect.x + rect.w, rect.y}, {rect.x + rect.w, rect.y + rect.h}, {rect.x, rect.y + rect.h}};
  // For rounded shapes the uv slot holds the offset from the centre in pixels: a 100 by 40
  // rectangle runs from (-50, -20) to (50, 20), with its half size and radius in shape.
  const Vec2 offsets[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
  quad(corners, offsets, color, kRounded, {hw, hh, radius, 0});
}

void GpuCanvasPainter::fillPolygon(const Vec2* corners, int count, Rgba8 color) {
  if (color.a == 0 || count < 3 || clip_.empty()) return;
  currentImage_ = whiteImage_;
  startBatch(currentImage_);
  // A fan from corner 0: five corners give 0, 1, 2, then 0, 2, 3, then 0, 3, 4. This fills the
  // outline correctly only because the polygon is convex.
  for (int i = 1; i + 1 < count; ++i)
    for (int corner : {0, i, i + 1}) {
      const Vec2& p = corners[corner];
      vertices_.push_back({p.x, p.y, 0, 0, {0, 0, 0, 0}, {color.r, color.g, color.b, color.a}, kFill});
      ++batches_.back().count;
    }
}

void GpuCanvasPainter::drawText(const TextCache::Rendered& text, Vec2 topLeft, Rgba8 color, const CanvasPose& pose) {
  GpuTextAtlas::Place place{};
  GpuTextAtlas::Placed placed = atlas_.place(text, place);
  if (placed == GpuTextAtlas::Placed::Full) {
    // The texts batched so far are drawn before their places are reused.
    drawBatches();
    atlas_.empty();
    placed = atlas_.place(text, place);
  }
  // A text that finds no place even in the emptied atlas is left out.
  if (placed != GpuTextAtlas::Placed::Yes) return;
  currentImage_ = whiteImage_;
  float w = static_cast<float>(text.width), h = static_cast<float>(text.height);
  const Vec2 flat[4] = {
      topLeft, {topLeft.x + w, topLeft.y}, {topLeft.x + w, topLeft.y + h}, {topLeft.x, topLeft.y + h}};
  // An unturned pose leaves the corners where they are, so both cases share this path.
  const Vec2 corners[4] = {pose.apply(flat[0]), pose.apply(flat[1]), pose.apply(flat[2]), pose.apply(flat[3])};
  const Vec2 uv[4] = {{place.u0, place.v0}, {place.u1, place.v0}, {place.u1, place.v1}, {place.u0, place.v1}};
  quad(corners, uv, color, kText);
}

void GpuCanvasPainter::drawImage(const Texture& texture, const UiRect& rect, Rgba8 tint, const CanvasPose& pose) {
  if (rect.w <= 0 || rect.h <= 0) return;
  const Vec2 flat[4] = {
      {rect.x, rect.y}, {rect.x + rect.w, rect.y}, {rect.x + rect.w, rect.y + rect.h}, {rect.x, rect.y + rect.h}};
  const Vec2 corners[4] = {pose.apply(flat[0]), pose.apply(flat[1]), pose.apply(flat[2]), pose.apply(flat[3])};
  if (const GpuRenderTargets::Drawn* picture = drawnPictureOf(texture)) {
    // A picture drawn on the GPU has its rows bottom up.
    currentImage_ = picture->color;
    // A flipped picture is also mirrored left to right, by swapping the u of its two sides.
    const float left = picture->flipped ? 1.0f : 0.0f, right = 1 - left;
    quad(corners, {{left, 1}, {right, 1}, {right, 0}, {left, 0}}, tint, kImage);
  } else {
    currentImage_ = imageTexture(texture);
    quad(corners, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, tint, kImage);
  }
  currentImage_ = whiteImage_;
}

const GpuRenderTargets::Drawn* GpuCanvasPainter::drawnPictureOf(const Texture& texture) const {
  if (!drawn_) return nullptr;
  // Pictures are matched by the texture's address, not by its content.
  auto found = std::find_if(drawn_->begin(), drawn_->end(), [&](const auto& d) { return d.texture == &texture; });
  return found == drawn_->end() ? nullptr : &*found;
}

// Images come from the game at run time and may change in place: a copy is kept while the
// same pixels keep being drawn.
GLuint GpuCanvasPainter::imageTexture(const Texture& texture) {
  // Width and height are mixed in so that the same bytes reshaped, say from 2 by 8 to 4 by 4,
  // count as a change. The whole image is hashed each time it is drawn, so large ones cost time
  // even when nothing changed.
  uint64_t hash =
      hashOf(texture.rgba) ^ (static_cast<uint64_t>(texture.width) << 32) ^ static_cast<uint64_t>(texture.height);
  // Entries are keyed by address; if another texture later takes the same address, its differing
  // hash replaces the old copy.
  ImageEntry& entry = images_[&texture];
  if (entry.texture && entry.contentHash != hash) {
    // Batches still waiting may name the old texture, so they are drawn before it is deleted.
    drawBatches();
    glDeleteTextures(1, &entry.texture);
    entry.texture = 0;
  }
  if (!entry.texture) entry.texture = newTexture(texture.width, texture.height, texture.rgba.data());
  entry.contentHash = hash;
  entry.lastUsed = frame_;
  return entry.texture;
}

void GpuCanvasPainter::dropUnusedImages() {
  std::erase_if(images_, [&](auto& item) {
    // At frame 500 an image last used at 260 is kept and one last used at 259 is deleted.
    if (frame_ - item.second.lastUsed <= kKeepImageFrames) return false;
    glDeleteTextures(1, &item.second.texture);
    return true;
  });
}

void GpuCanvasPainter::drawBatches() {
  // An early call from drawText or imageTexture may leave nothing for finish to draw.
  if (vertices_.empty()) return;
  // Fresh storage each time, so the driver never waits for the draws of the last batch.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  program_.use();
  glUniform2f(program_.uniform("uOutput"), static_cast<float>(width_), static_cast<float>(height_));
  glUniform1i(program_.uniform("uAtlas"), 0);
  glUniform1i(program_.uniform("uImage"), 1);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas_.texture());
  // Unit 1 stays active through the loop, so binding each batch's image leaves the atlas in place
  // on unit 0.
  glActiveTexture(GL_TEXTURE1);
  glBindVertexArray(vertexArray_);
  glViewport(0, 0, width_, height_);
  glEnable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // The source colour is added as it comes, so the shader must output it already multiplied by
  // alpha: half-transparent white adds 0.5 and keeps half of what lies beneath.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const Batch& b : batches_) {
    if (b.count == 0) continue;
    // Scissor rows count from the bottom while clips count from the top: in a 600 high output, a
    // clip from y 100 to 150 starts at 450 and is 50 high.
    glScissor(b.clip.x0, height_ - b.clip.y1, b.clip.x1 - b.clip.x0, b.clip.y1 - b.clip.y0);
    glBindTexture(GL_TEXTURE_2D, b.image);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
    ++calls_;
  }
  // Unit 0 is made active again, so a later newTexture binds there. The scissor test and blending
  // stay on and the depth test off, so whatever draws next must set its own state.
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(0);
  // Both lists are cleared together because each batch's first counts into vertices_; shapes added
  // after an early draw start again from 0.
  vertices_.clear();
  batches_.clear();
}

}  // namespace ot
