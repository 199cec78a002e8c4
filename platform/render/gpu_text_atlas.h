#pragma once
#include <cstdint>
#include <unordered_map>

#include "platform/render/gl_api.h"
#include "platform/render/text_cache.h"

namespace ot {

// The rendered texts of the frame in one 8-bit texture, on shelves: each text's mask is
// copied in the first time it is drawn and stays until the atlas fills; then the caller
// draws what it has batched and empties the atlas.
class GpuTextAtlas {
 public:
  static constexpr int kSize = 2048;
  struct Place {
    float u0, v0, u1, v1;
  };

  GpuTextAtlas() = default;
  GpuTextAtlas(const GpuTextAtlas&) = delete;
  GpuTextAtlas& operator=(const GpuTextAtlas&) = delete;
  ~GpuTextAtlas();

  void open();
  GLuint texture() const { return texture_; }
  enum class Placed { Yes, Full, Never };
  // Where the text lies in the atlas, copying it in if it is new.
  Placed place(const TextCache::Rendered& text, Place& out);
  void empty();

 private:
  GLuint texture_ = 0;
  std::unordered_map<uint64_t, Place> places_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace ot
