/*
 * Compares the text of a number label with what snprintf writes for the same pattern and value,
 * over runs of values and after the text was changed from outside.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/engine/text.h"
#include "race/number_label.h"

namespace ot {
namespace {

std::string printed(const char* pattern, double value) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, pattern, value);
  return buffer;
}

// Values climb slowly through rounding boundaries, jump, change sign and stand still: the
// label always reads exactly what printf would write.
TEST(NumberLabel, TheLabelAlwaysReadsWhatPrintfWouldWrite) {
  struct Case {
    const char* pattern;
    int decimals;
    std::vector<double> values;
  };
  // Includes exact ties, where 2.5 prints as 2 and 3.5 as 4, and a negative zero, which prints as
  // -0. The 301 digits of 1e300 are cut to the 47 characters that fit the buffer in printed, and
  // the label must match that.
  const Case cases[] = {
      {"%.2f KM",
       2,
       {0, 0, 0.0049, 0.005, 0.0051, 0.0149999, 0.015, 0.125, 0.135, 1.995, 2.004, 12.3456, -0.001, 0.001}},
      {"%.0f", 0, {0, 0.4, 99, 99, 100, 100, 101, 12345, -3, 0, -0.0, 2.5, 3.5, 999999999999999, 1e15, -1e20, 1e300}},
      {"%.1f", 1, {60, 59.96, 59.95, 59.94, 0.05, 0.04, 0, 0}},
  };
  for (const Case& c : cases) {
    Text label;
    // One label object serves the whole row, so each value is shown on top of what the one before
    // left behind.
    NumberLabel number(c.pattern, c.decimals);
    for (double v : c.values) {
      number.show(label, v);
      EXPECT_EQ(label.text, printed(c.pattern, v)) << c.pattern << " of " << v;
    }
  }
}

TEST(NumberLabel, ATextChangedElsewhereIsWrittenBack) {
  Text label;
  NumberLabel number("%.0f", 0);
  number.show(label, 42);
  label.text = "hello";
  // The number has not changed, so comparing numbers alone would leave the foreign text standing.
  number.show(label, 42);
  EXPECT_EQ(label.text, "42");
}

}  // namespace
}  // namespace ot
