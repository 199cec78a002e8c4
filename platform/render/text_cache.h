#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/text.h"
#include "platform/render/font_library.h"
#include "platform/render/rasterizer.h"

namespace ot {

// Rendered text as coverage masks, tinted when drawn, so one mask serves every colour.
// Keyed by text, pixel size, weight, wrap width and alignment; masks unused for a while
// are dropped, so counting labels do not pile up.
class TextCache {
 public:
  struct Rendered {
    const uint8_t* mask = nullptr;  // width x height coverage bytes; null for nothing to draw
    const MaskRow* rows = nullptr;  // the covered columns of each row
    int width = 0;
    int height = 0;
    uint64_t id = 0;  // never the same for two masks, so a GPU copy can be keyed by it
  };
  struct Request {
    const std::string& text;
    int pixelSize;
    bool bold;
    int wrapWidth;  // pixels; 0 breaks only at newlines
    TextAlign align;
  };

  explicit TextCache(FontLibrary& fonts) : fonts_(fonts) {}

  Rendered get(const Request& request);
  // Called once per drawn frame: forgets masks not used for kKeepFrames frames.
  void endFrame();
  size_t size() const { return entries_.size(); }

  static constexpr int64_t kKeepFrames = 240;

 private:
  struct Entry {
    std::vector<uint8_t> mask;
    std::vector<MaskRow> rows;
    int width = 0;
    int height = 0;
    int64_t lastUsed = 0;
    uint64_t id = 0;
  };
  // Looked up by the request itself, so a frame that draws only known texts copies no string.
  struct Key {
    std::string text;
    int pixelSize;
    bool bold;
    int wrapWidth;
    TextAlign align;
  };
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(const Request& r) const;
    size_t operator()(const Key& k) const {
      return (*this)(Request{k.text, k.pixelSize, k.bold, k.wrapWidth, k.align});
    }
  };
  struct KeyEqual {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return a.pixelSize == b.pixelSize && a.bold == b.bold && a.wrapWidth == b.wrapWidth && a.align == b.align &&
             a.text == b.text;
    }
  };
  Entry render(const Request& request);

  FontLibrary& fonts_;
  std::unordered_map<Key, Entry, KeyHash, KeyEqual> entries_;
  int64_t frame_ = 0;
  uint64_t lastId_ = 0;
};

}  // namespace ot
