#pragma once
#include <cstddef>
#include <string>

namespace ot {

class Text;

// A number shown in a label with printf, written again only when the text would change:
// the HUD shows speed, distance and score every frame, and formatting floats is dear.
class NumberLabel {
 public:
  // `pattern` prints one double with `decimals` digits after the point.
  NumberLabel(const char* pattern, int decimals);
  void show(Text& label, double value);

 private:
  bool showsSameAs(double value) const;
  bool writeWhole(char* buffer, size_t size, double value) const;

  const char* pattern_;
  double scale_;     // 10 ^ decimals
  bool plainWhole_;  // the pattern is a bare "%.0f"
  bool shown_ = false;
  double value_ = 0;
  std::string text_;
};

}  // namespace ot
