#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace ot {

// Pixel spans covered row by row, so that a fill can leave out what something opaque will
// paint over anyway.
class RowSpans {
 public:
  // Forgets every span; rows y0 <= y < y1 may be covered.
  void reset(int y0, int y1);
  void add(int y, int x0, int x1);
  // Sorts the spans of each row; call once after the last add.
  void finish();
  // Calls visit(x0, x1) for each run of row y between left and right that no span covers.
  template <class Visit>
  void forEachGap(int y, int left, int right, Visit visit) const {
    int from = left;
    for (size_t i = rowStart_[static_cast<size_t>(y - y0_)]; i < rowStart_[static_cast<size_t>(y - y0_) + 1]; ++i) {
      const Span& s = sorted_[i];
      if (s.x0 > from) visit(from, std::min(s.x0, right));
      from = std::max(from, s.x1);
      if (from >= right) return;
    }
    if (from < right) visit(from, right);
  }

 private:
  struct Span {
    int y, x0, x1;
  };
  int y0_ = 0, y1_ = 0;
  std::vector<Span> added_;
  std::vector<Span> sorted_;
  std::vector<size_t> rowStart_;
};

}  // namespace ot
