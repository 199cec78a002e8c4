/*
 * Checks that two engines running side by side share neither their service objects nor their
 * tables of named statics. What is stored in the first engine must not show up in the second.
 */
#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace ot {
namespace {

// Counter and Other look the same inside, which shows that objects are told apart by type alone.
struct Counter {
  int count = 0;
};
struct Other {
  int count = 0;
};

std::vector<BuildEntry> emptyScene() {
  return {{"empty", [](Scene&) {}}};
}

// Each engine holds one object per type and its own table of named statics.
TEST(Services, EachEngineKeepsItsOwnObjectsAndNamedStatics) {
  test::EngineFixture first(emptyScene());
  test::EngineFixture second(emptyScene());
  Services& mine = first.engine().services();
  EXPECT_EQ(mine.find<Counter>(), nullptr);
  // get creates the object on first use and returns the same one afterwards, while find only looks
  // and gives null until then.
  mine.get<Counter>().count = 4;
  EXPECT_EQ(&mine.get<Counter>(), mine.find<Counter>());
  EXPECT_EQ(mine.get<Counter>().count, 4);
  EXPECT_EQ(mine.get<Other>().count, 0);
  EXPECT_EQ(second.engine().services().find<Counter>(), nullptr);
  EXPECT_EQ(second.engine().services().get<Counter>().count, 0);

  first.engine().staticFields().add("Thing", "count", [] { return InspectValue{int64_t{4}}; });
  ASSERT_NE(first.engine().staticFields().find("Thing", "count"), nullptr);
  EXPECT_EQ(first.engine().staticFields().find("Thing", "other"), nullptr);
  EXPECT_EQ(second.engine().staticFields().find("Thing", "count"), nullptr);
  EXPECT_TRUE(second.engine().staticFields().all().empty());
}

}  // namespace
}  // namespace ot
