/*
 * Keeps a pool of offscreen pictures that grows when a frame needs one more of some size.
 * beginFrame() frees the claims, claim() hands out a matching target and notes which texture it
 * stands for, and made() builds the GL objects.
 */
#include "platform/render/gpu_render_targets.h"

#include <cstddef>

namespace ot {

namespace {

GpuRenderTargets::Target made(int width, int height) {
  GpuRenderTargets::Target target{width, height};
  glGenTextures(1, &target.color);
  glBindTexture(GL_TEXTURE_2D, target.color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // Scaled to the nearest pixel, as the canvases show every image.
  for (GLenum p : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) glTexParameteri(GL_TEXTURE_2D, p, GL_NEAREST);
  for (GLenum p : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, p, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &target.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  // Remembers the framebuffer in use and binds it again below, so making a target midway through a
  // frame does not redirect the drawing.
  GLint drawing = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
  glGenFramebuffers(1, &target.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
  return target;
}

}  // namespace

GpuRenderTargets::~GpuRenderTargets() {
  for (Target& t : targets_) {
    glDeleteFramebuffers(1, &t.framebuffer);
    glDeleteRenderbuffers(1, &t.depth);
    glDeleteTextures(1, &t.color);
  }
}

void GpuRenderTargets::beginFrame() {
  drawn_.clear();
  claimed_.assign(targets_.size(), false);
}

// Starting empty, two textures of 256 by 128 in one frame take targets 0 and 1; the next frame
// reuses both. The reference lasts until the next claim, since growing targets_ may move its
// elements.
const GpuRenderTargets::Target& GpuRenderTargets::claim(const Texture& texture, bool flipped) {
  size_t i = 0;
  while (i < targets_.size() &&
         (claimed_[i] || targets_[i].width != texture.width || targets_[i].height != texture.height))
    ++i;
  if (i == targets_.size()) {
    targets_.push_back(made(texture.width, texture.height));
    claimed_.push_back(false);
  }
  claimed_[i] = true;
  drawn_.push_back({&texture, targets_[i].color, flipped});
  return targets_[i];
}

}  // namespace ot
