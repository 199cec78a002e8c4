#include "platform/render/row_spans.h"

namespace ot {

void RowSpans::reset(int y0, int y1) {
  y0_ = y0;
  y1_ = std::max(y0, y1);
  added_.clear();
}

void RowSpans::add(int y, int x0, int x1) {
  if (x1 > x0 && y >= y0_ && y < y1_) added_.push_back({y, x0, x1});
}

// A counting sort by row, then each row's few spans by their left end.
void RowSpans::finish() {
  rowStart_.assign(static_cast<size_t>(y1_ - y0_) + 1, 0);
  for (const Span& s : added_) ++rowStart_[static_cast<size_t>(s.y - y0_) + 1];
  for (size_t r = 1; r < rowStart_.size(); ++r) rowStart_[r] += rowStart_[r - 1];
  sorted_.resize(added_.size());
  for (const Span& s : added_) sorted_[rowStart_[static_cast<size_t>(s.y - y0_)]++] = s;
  // Each row's start moved to where the next row starts: move them back.
  for (size_t r = rowStart_.size() - 1; r > 0; --r) rowStart_[r] = rowStart_[r - 1];
  rowStart_[0] = 0;
  for (size_t r = 0; r + 1 < rowStart_.size(); ++r) {
    auto first = sorted_.begin() + static_cast<std::ptrdiff_t>(rowStart_[r]);
    auto last = sorted_.begin() + static_cast<std::ptrdiff_t>(rowStart_[r + 1]);
    std::sort(first, last, [](const Span& a, const Span& b) { return a.x0 < b.x0; });
  }
}

}  // namespace ot
