/*
 * Finds rendered text by request, renders it on a miss and later drops what is no longer used.
 * get() stamps an entry with the current frame number, and endFrame() advances that number and
 * compares the stamps, so nothing expires unless it is called. The pointers handed out lead into
 * the entry and end with it.
 */
#include "platform/render/text_cache.h"

#include <algorithm>

namespace ot {

size_t TextCache::KeyHash::operator()(const Request& r) const {
  size_t h = std::hash<std::string_view>{}(r.text);
  for (size_t part : {static_cast<size_t>(r.pixelSize), static_cast<size_t>(r.bold), static_cast<size_t>(r.wrapWidth),
                      static_cast<size_t>(r.align)})
    h = h * 31 + part;
  return h;
}

TextCache::Rendered TextCache::get(const Request& request) {
  if (request.text.empty() || request.pixelSize <= 0) return {};
  auto it = entries_.find(request);
  if (it == entries_.end())
    it = entries_
             .emplace(Key{request.text, request.pixelSize, request.bold, request.wrapWidth, request.align},
                      render(request))
             .first;
  Entry& e = it->second;
  e.lastUsed = frame_;
  // An empty mask stays cached too, so such text is not rendered again on each request.
  if (e.mask.empty()) return {};
  return {e.mask.data(), e.rows.data(), e.width, e.height, e.id};
}

TextCache::Entry TextCache::render(const Request& request) {
  Entry entry;
  entry.lastUsed = frame_;
  entry.id = ++lastId_;
  TextMask drawn = fonts_.render(request.text, request.pixelSize, request.bold, request.wrapWidth, request.align);
  entry.width = drawn.width;
  entry.height = drawn.height;
  entry.mask = std::move(drawn.coverage);
  entry.rows.resize(static_cast<size_t>(entry.height));
  for (int y = 0; y < entry.height; ++y) {
    MaskRow& covered = entry.rows[static_cast<size_t>(y)];
    // The inverted span lets the first covered pixel set both ends; columns 3 to 7 give {3, 8},
    // and a blank row stays {width, 0}.
    covered = {entry.width, 0};
    for (int x = 0; x < entry.width; ++x) {
      if (entry.mask[static_cast<size_t>(y) * entry.width + x] == 0) continue;
      covered.first = std::min(covered.first, x);
      covered.last = x + 1;
    }
  }
  return entry;
}

void TextCache::endFrame() {
  ++frame_;
  // An entry survives 240 calls after its last use and goes on the 241st.
  std::erase_if(entries_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
}

}  // namespace ot
