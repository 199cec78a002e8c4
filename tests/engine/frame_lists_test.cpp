#include <gtest/gtest.h>

#include "platform/engine/audio_source.h"
#include "platform/engine/camera.h"
#include "platform/engine/canvas.h"
#include "support/engine_fixture.h"

namespace ot {
namespace {

// The kept lists must give what a walk over every object gives, in the same order,
// whatever happens to the hierarchy.
void expectSameAsWalk(const Engine& e) {
  EXPECT_EQ(e.activeCameras(), e.findObjectsOfType<Camera>());
  EXPECT_EQ(e.activeCanvases(), e.findObjectsOfType<Canvas>());
  EXPECT_EQ(e.activeAudioSources(), e.findObjectsOfType<AudioSource>());
}

void buildMixed(Scene& s) {
  GameObject* a = s.createObject("A");
  a->addComponent<AudioSource>();
  GameObject* b = a->createChild("B");
  b->addComponent<Camera>();
  b->addComponent<AudioSource>();
  b->createChild("C")->addComponent<Canvas>();
  a->addComponent<Camera>();  // after B's, but on B's parent: walked first
  GameObject* d = s.createObject("D");
  d->addComponent<Canvas>();
  d->addComponent<AudioSource>();
  s.createObject("E")->addComponent<Camera>();
}

TEST(FrameListsTest, KeptListsFollowTheHierarchyAsAWalkDoes) {
  test::EngineFixture f({{"one", buildMixed}, {"two", buildMixed}});
  Engine& e = f.engine();
  expectSameAsWalk(e);
  EXPECT_EQ(e.activeCameras().size(), 3u);
  GameObject* a = e.find("A");
  GameObject* d = e.find("D");
  GameObject* kept = e.find("E");
  e.keepAcrossLoads(*kept);
  d->setParent(a->findChild("B"));  // now after C, inside B
  expectSameAsWalk(e);
  a->findChild("B")->setActive(false);
  expectSameAsWalk(e);
  a->findChild("B")->setActive(true);
  d->destroy();
  expectSameAsWalk(e);
  f.frames(1);
  expectSameAsWalk(e);
  e.scenes().loadScene(1);
  f.frames(2);
  expectSameAsWalk(e);
  EXPECT_EQ(e.activeCameras().size(), 4u);
}

}  // namespace
}  // namespace ot
