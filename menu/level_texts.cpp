/*
 * Supplies the target line of each level from one fixed table. The table is built on the first
 * call and lives until the program ends, so the returned reference stays valid and later calls
 * cost no copying. It is text to show only: nothing here measures speed, distance or points.
 */
#include "menu/level_texts.h"

namespace ot {

const std::array<std::string, kLevelCount>& levelTargetTexts() {
  // Level 1 reads entry 0 and level 40 reads entry 39, "Run for 25 KMs". Inserting a row shifts
  // the text of every level after it. More than kLevelCount rows fail to compile, but fewer would
  // compile and leave empty strings at the end.
  static const std::array<std::string, kLevelCount> texts{
      "TARGET : Maintain 100 speed for 15 secs",
      "TARGET : Achieve 300 points",
      "TARGET : Run for 2.0 KMs",
      "TARGET : Achieve 5 close calls",
      "TARGET : Reach 118 speed",
      "TARGET : Achieve 800 points",
      "TARGET : Run for 5.0 KMs",
      "TARGET : Achieve 7 close calls",
      "TARGET : Reach 130 speed",
      "TARGET : Achieve 1000 points",
      "TARGET : Run for 7 KMs and achieve 2000 points",
      "TARGET : Achieve 10 close calls",
      "TARGET : Reach 145 speed",
      "TARGET : Achieve 2500 points",
      "TARGET : Run for 9 KMs",
      "TARGET : Achieve 13 close calls",
      "TARGET : Reach 155 speed and achieve 1500 points",
      "TARGET : Achieve 15 close calls",
      "TARGET : Run for 10 KMs",
      "TARGET : Achieve 3500 points",
      "TARGET : Reach 170 speed",
      "TARGET : Achieve 20 close calls",
      "TARGET : Run for 10KMs and achieve 25 close calls",
      "TARGET : Achieve 5000 points",
      "TARGET : Reach 180 speed",
      "TARGET : Achieve 25 close calls",
      "TARGET : Run for 15 KMs",
      "TARGET : Achieve 6500 points",
      "TARGET : Reach 190 speed",
      "TARGET : Achieve 16 close calls and 7000 points",
      "TARGET : Run for 18 KMs",
      "TARGET : Achieve 8000 points",
      "TARGET : Achieve 35 Close Calls",
      "TARGET : Reach 200 speed",
      "TARGET : Run for 20 KMs",
      "TARGET : Achieve 8000 points and 20 close calls",
      "TARGET : Reach 220 speed",
      "TARGET : Run for 15 KMs and achieve 10000 points",
      "TARGET : Achieve 15000 points",
      "TARGET : Run for 25 KMs",
  };
  return texts;
}

}  // namespace ot
