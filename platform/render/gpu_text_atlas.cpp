/*
 * Packs 8-bit text masks into one GL texture, left to right on shelves that stack downwards. open
 * needs a current GL context and has to run before place can upload. place answers a known id from
 * its map and otherwise copies the mask to the next free spot. empty resets the map and shelves
 * but leaves the old texels until new masks overwrite them.
 */
#include "platform/render/gpu_text_atlas.h"

#include <vector>

namespace ot {

namespace {
constexpr int kGap = 1;  // a blank texel between texts, so nearest sampling never bleeds
}

GpuTextAtlas::~GpuTextAtlas() {
  if (texture_) glDeleteTextures(1, &texture_);
}

void GpuTextAtlas::open() {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  std::vector<uint8_t> blank(static_cast<size_t>(kSize) * kSize, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, blank.data());
  // Unturned text lands on texel centres, where filtering changes nothing; turned text
  // (the wheel's) comes out smooth.
  for (GLenum p : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) glTexParameteri(GL_TEXTURE_2D, p, GL_LINEAR);
  for (GLenum p : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, p, GL_CLAMP_TO_EDGE);
}

void GpuTextAtlas::empty() {
  places_.clear();
  shelfX_ = shelfY_ = shelfHeight_ = 0;
}

GpuTextAtlas::Placed GpuTextAtlas::place(const TextCache::Rendered& text, Place& out) {
  // Such a text would not fit even an empty atlas, so it is kept apart from Full, where emptying
  // helps.
  if (!text.mask || text.width <= 0 || text.height <= 0 || text.width > kSize || text.height > kSize)
    return Placed::Never;
  if (auto found = places_.find(text.id); found != places_.end()) {
    out = found->second;
    return Placed::Yes;
  }
  // At x 2000 a text 100 wide would pass 2048, so it starts a new shelf below this one's tallest
  // text.
  if (shelfX_ + text.width > kSize) {
    shelfY_ += shelfHeight_ + kGap;
    shelfX_ = shelfHeight_ = 0;
  }
  if (shelfY_ + text.height > kSize) return Placed::Full;
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Mask rows are read as tightly packed; GL's default alignment of 4 would step 8 bytes for a row
  // 5 wide.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, shelfX_, shelfY_, text.width, text.height, GL_RED, GL_UNSIGNED_BYTE, text.mask);
  const float size = kSize;
  out = {static_cast<float>(shelfX_) / size, static_cast<float>(shelfY_) / size,
         static_cast<float>(shelfX_ + text.width) / size, static_cast<float>(shelfY_ + text.height) / size};
  places_.emplace(text.id, out);
  shelfX_ += text.width + kGap;
  shelfHeight_ = std::max(shelfHeight_, text.height);
  return Placed::Yes;
}

}  // namespace ot
