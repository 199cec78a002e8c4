/*
 * Drives the frame and tracks components from registration to removal. A component is registered,
 * woken once its object is active and no build is open, started at the head of a frame, and only
 * then given frame hooks. The main lists store raw pointers while each component remembers its
 * index in them; removal writes null into the slot, and compaction at the end of the frame closes
 * the gaps and renumbers. Destroying an object is likewise put off until the hooks have run.
 */
#include "platform/engine/engine.h"

#include <algorithm>

#include "platform/engine/audio_source.h"
#include "platform/engine/camera.h"
#include "platform/engine/canvas.h"
#include "platform/store/save_store.h"

namespace ot {

Engine::Engine(const EngineConfig& config)
    : store_(config.store),
      culture_(config.culture),
      headless_(config.headless),
      clock_(config.clockStart),
      random_(config.seed),
      scheduler_(time_),
      scenes_(*this) {}

// A component destroyed during the unload calls back into unregisterComponent, so the lists and
// the scheduler must still exist at this point.
Engine::~Engine() { scenes_.unloadAll(); }

void Engine::frame(double unscaledDelta) {
  time_.beginFrame(unscaledDelta);
  clock_.advance(unscaledDelta);
  mainThread_.drain();
  // Starts come before the fixed steps and updates, because forEachLive passes over components
  // whose started_ is still false.
  runStarts();
  runPhysicsSteps();
  forEachLive(Component::kUpdateHook, [](Component& c) { c.update(); });
  // Due calls and task steps run after the update pass and before the lateUpdate pass, so
  // lateUpdate sees their effects.
  scheduler_.run();
  forEachLive(Component::kLateHook, [](Component& c) { c.lateUpdate(); });
  // Objects marked for destruction during the hooks stay in memory until here.
  destroyPending();
  scenes_.applyPendingLoad();
  // Must follow destruction and scene loading, which can both empty slots, and must stay outside
  // the loops over these lists, because it moves their entries.
  compactComponents();
  store_->advancePlayTime(unscaledDelta);
  store_->commitFrame();
  input_.endFrame();
}

void Engine::setApplicationPaused(bool paused) {
  application_.paused = paused;
  // Indexing with a fresh size on each turn allows a callback to register components, which may
  // reallocate the vector; the new ones are reached too. Disabled and inactive components are also
  // told.
  for (size_t i = 0; i < components_.size(); ++i)
    if (components_[i]) components_[i]->onApplicationPause(paused);
  for (size_t i = 0; i < components_.size(); ++i)
    if (components_[i]) components_[i]->onApplicationFocus(!paused);
  if (paused) store_->flush();
}

namespace {
// Drops the removed entries of a list and tells the rest where they now stand.
void compact(std::vector<Component*>& list, size_t Component::*slot) {
  // Relative order is kept, so components go on ticking in the order they registered.
  std::erase(list, nullptr);
  for (size_t i = 0; i < list.size(); ++i) list[i]->*slot = i;
}

void pushWithSlot(std::vector<Component*>& list, size_t Component::*slot, Component& c) {
  c.*slot = list.size();
  list.push_back(&c);
}

// The slot may be out of date: a component keeps its old index after leaving a pending list, and
// has 0 if it never joined one. Comparing the pointer prevents clearing another component's place.
bool clearSlot(std::vector<Component*>& list, size_t slot, const Component& c) {
  if (slot >= list.size() || list[slot] != &c) return false;
  list[slot] = nullptr;
  return true;
}
}  // namespace

void Engine::runStarts() {
  // Collects first and calls start() afterwards, because start() may add to pendingStart_ while
  // erase_if is still walking it. A component that joins the list during a start waits for the
  // next frame, and one that is inactive or disabled stays queued.
  std::vector<Component*> ready;
  std::erase_if(pendingStart_, [&](Component* c) {
    if (!c) return true;
    if (!c->isActiveAndEnabled()) return false;
    ready.push_back(c);
    return true;
  });
  // The erase shifted entries, so the slots are renumbered before a start() can lead to a removal
  // by index.
  compact(pendingStart_, &Component::startSlot_);
  for (Component* c : ready) {
    c->started_ = true;
    c->start();
  }
}

void Engine::runPhysicsSteps() {
  // Time short of a full step is carried over: frames half a step long give one step every second
  // frame.
  physicsAccumulator_ += time_.deltaTime();
  // A tiny epsilon keeps exactly-representable frame sums from losing a step to rounding.
  while (physicsAccumulator_ + 1e-9 >= Time::kFixedDeltaTime) {
    physicsAccumulator_ -= Time::kFixedDeltaTime;
    time_.setInFixedStep(true);
    // fixedUpdate runs ahead of the physics step, so what it changes counts in that same step.
    forEachLive(Component::kFixedHook, [](Component& c) { c.fixedUpdate(); });
    physics_.step();
    time_.setInFixedStep(false);
  }
}

template <class Hook>
void Engine::forEachLive(uint8_t which, Hook hook) {
  // The count is fixed up front, so a component registered by a hook waits for a later pass.
  const size_t count = ticking_.size();
  for (size_t i = 0; i < count; ++i) {
    // A removed component has hook byte 0 and a null pointer, so this test has to come before the
    // pointer is used.
    if (!(tickingHooks_[i] & which)) continue;
    Component* c = ticking_[i];
    // Checked right before the call, so a component that an earlier hook disabled is skipped in
    // the same pass.
    if (c->started_ && c->enabled_ && c->owner_->activeInHierarchy()) hook(*c);
  }
}

void Engine::registerComponent(Component& component) {
  // These casts need the complete object, so registration must come after construction.
  if (dynamic_cast<Camera*>(&component)) cameras_.push_back(&component);
  if (dynamic_cast<Canvas*>(&component)) canvases_.push_back(&component);
  if (dynamic_cast<AudioSource*>(&component)) audioSources_.push_back(&component);
  pushWithSlot(components_, &Component::slot_, component);
  if (component.takesFrameCalls()) {
    pushWithSlot(ticking_, &Component::tickSlot_, component);
    // Grows in step with ticking_, since both are read with the same index.
    tickingHooks_.push_back(component.hooks_);
  }
  if (buildDepth_ > 0)
    pushWithSlot(pendingAwake_, &Component::awakeSlot_, component);
  else
    wakeComponent(component);
}

// Constant time, so unloading a scene is linear in its components.
void Engine::unregisterComponent(Component& component) {
  // Called while the component is being destroyed, when its own type is gone already.
  for (auto* list : {&cameras_, &canvases_, &audioSources_}) std::erase(*list, &component);
  if (component.scheduled_) scheduler_.cancelOwner(&component);
  // Written without a check, so the component must have been registered. It may be absent from the
  // lists below, which clearSlot tests.
  components_[component.slot_] = nullptr;
  if (clearSlot(ticking_, component.tickSlot_, component)) tickingHooks_[component.tickSlot_] = 0;
  clearSlot(pendingStart_, component.startSlot_, component);
  clearSlot(pendingAwake_, component.awakeSlot_, component);
  ++removedComponents_;
}

void Engine::wakeComponent(Component& component) {
  // Returning here leaves awoken_ false, so a later call can still wake the component.
  if (component.awoken_ || buildDepth_ > 0 || !component.owner_->activeInHierarchy()) return;
  // Set ahead of awake(), so a nested call for the same component returns at once.
  component.awoken_ = true;
  // Components without frame calls bypass the queue and count as started, without start() being
  // called.
  if (component.takesFrameCalls())
    pushWithSlot(pendingStart_, &Component::startSlot_, component);
  else
    component.started_ = true;
  component.awake();
}

void Engine::endBuild() {
  // Only the outermost endBuild goes on. The depth must reach 0 before waking, as wakeComponent
  // refuses while a build is open.
  if (--buildDepth_ > 0) return;
  std::vector<Component*> waking;
  // Swapping empties the shared list first, so an awake() that runs its own build does not disturb
  // this loop.
  waking.swap(pendingAwake_);
  for (Component* c : waking)
    if (c) wakeComponent(*c);
}

void Engine::scheduleDestroy(GameObject& object) { pendingDestroy_.push_back(&object); }

void Engine::destroyPending() {
  // Deleting a batch may schedule more objects; the loop takes those in the same call.
  while (!pendingDestroy_.empty()) {
    std::vector<GameObject*> batch;
    batch.swap(pendingDestroy_);
    // Decide before deleting anything: a parent destroyed in the same batch takes its
    // children with it, and their pointers must not be touched afterwards.
    std::vector<GameObject*> tops;
    for (GameObject* object : batch) {
      bool underDestroyedParent = false;
      for (GameObject* p = object->parent(); p; p = p->parent())
        if (p->destroyed()) underDestroyedParent = true;
      if (!underDestroyedParent) tops.push_back(object);
    }
    // Resetting the detached owning pointer deletes the object, and its components unregister
    // themselves as they go.
    for (GameObject* object : tops) object->detach().reset();
  }
}

void Engine::compactComponents() {
  if (removedComponents_ == 0) return;
  compact(components_, &Component::slot_);
  compact(ticking_, &Component::tickSlot_);
  // Rebuilt from the compacted list so that hook bytes and components line up again.
  tickingHooks_.clear();
  for (const Component* c : ticking_) tickingHooks_.push_back(c->hooks_);
  compact(pendingStart_, &Component::startSlot_);
  compact(pendingAwake_, &Component::awakeSlot_);
  removedComponents_ = 0;
}

void Engine::keepAcrossLoads(GameObject& object) {
  if (object.parent() || &object.scene() == &scenes_.persistentScene()) return;
  std::unique_ptr<GameObject> owned = object.detach();
  if (!owned) return;
  Scene& keep = scenes_.persistentScene();
  owned->scene_ = &keep;
  keep.roots_.push_back(std::move(owned));
  // Objects below the moved root still name their old scene, so the persistent scene is stamped
  // again as a whole.
  scenes_.persistentScene().forEachObject([&](GameObject& o) { o.scene_ = &keep; });
}

void Engine::visitActive(const std::function<bool(GameObject&)>& visit) const {
  std::function<bool(GameObject&)> walk = [&](GameObject& o) {
    // True means carry on: the subtree is skipped but the walk continues with the next sibling.
    if (!o.activeSelf() || o.destroyed()) return true;
    if (!visit(o)) return false;
    for (size_t i = 0; i < o.childCount(); ++i)
      if (!walk(*o.child(i))) return false;
    return true;
  };
  for (Scene* scene : scenes_.loadedScenes())
    for (size_t i = 0; i < scene->roots().size(); ++i)
      if (!walk(*scene->roots()[i])) return;
}

namespace {

// Where a component stands in the walk over the loaded scenes: the scene, then one past
// its object's place among the roots and each parent's children from the root down, then
// 0 and its place on the object, so an object's components sort before its children's.
std::vector<size_t> hierarchyPath(const Component& component, const std::vector<Scene*>& scenes) {
  // Built from the component outwards, then reversed. In scene 0, the second component on the
  // first child of the third root gets 0, 3, 1, 0, 1; a component on that root begins 0, 3, 0 and
  // sorts ahead of it.
  const GameObject& object = component.gameObject();
  const auto& own = object.components();
  std::vector<size_t> path{static_cast<size_t>(
      std::find_if(own.begin(), own.end(), [&](const auto& c) { return c.get() == &component; }) - own.begin())};
  path.push_back(0);
  for (const GameObject* o = &object; o; o = o->parent()) {
    const auto& siblings = o->parent() ? o->parent()->children() : o->scene().roots();
    auto at = std::find_if(siblings.begin(), siblings.end(), [o](const auto& s) { return s.get() == o; });
    path.push_back(static_cast<size_t>(at - siblings.begin()) + 1);
  }
  path.push_back(static_cast<size_t>(std::find(scenes.begin(), scenes.end(), &object.scene()) - scenes.begin()));
  std::reverse(path.begin(), path.end());
  return path;
}

// Repeats from the bottom up the tests visitActive makes on its way down, so both select the same
// objects.
bool walkedOver(const GameObject& object, const std::vector<Scene*>& scenes) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (!o->activeSelf() || o->destroyed()) return false;
  return std::find(scenes.begin(), scenes.end(), &object.scene()) != scenes.end();
}

}  // namespace

std::vector<Component*> Engine::inHierarchyOrder(const std::vector<Component*>& registered) const {
  struct Placed {
    std::vector<size_t> path;
    Component* component;
  };
  const std::vector<Scene*> scenes = scenes_.loadedScenes();
  std::vector<Placed> placed;
  for (Component* c : registered) {
    if (walkedOver(c->gameObject(), scenes)) placed.push_back({hierarchyPath(*c, scenes), c});
  }
  std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.path < b.path; });
  std::vector<Component*> ordered;
  ordered.reserve(placed.size());
  for (const Placed& p : placed) ordered.push_back(p.component);
  return ordered;
}

template <class T>
std::vector<T*> Engine::activeOf(const std::vector<Component*>& registered) const {
  std::vector<T*> found;
  // The cast needs no check because registerComponent filled the list by a dynamic_cast to the
  // same type.
  for (Component* c : inHierarchyOrder(registered)) found.push_back(static_cast<T*>(c));
  return found;
}

std::vector<Camera*> Engine::activeCameras() const { return activeOf<Camera>(cameras_); }
std::vector<Canvas*> Engine::activeCanvases() const { return activeOf<Canvas>(canvases_); }
std::vector<AudioSource*> Engine::activeAudioSources() const { return activeOf<AudioSource>(audioSources_); }

GameObject* Engine::findWithTag(const std::string& tag) const {
  GameObject* found = nullptr;
  visitActive([&](GameObject& o) {
    if (o.tag == tag) found = &o;
    // False ends the walk, so the first match in hierarchy order is returned, or null if there is
    // none.
    return found == nullptr;
  });
  return found;
}

std::vector<GameObject*> Engine::findAllWithTag(const std::string& tag) const {
  std::vector<GameObject*> all;
  visitActive([&](GameObject& o) {
    if (o.tag == tag) all.push_back(&o);
    return true;
  });
  return all;
}

GameObject* Engine::find(const std::string& name) const {
  GameObject* found = nullptr;
  visitActive([&](GameObject& o) {
    if (o.name == name) found = &o;
    return found == nullptr;
  });
  return found;
}

}  // namespace ot
