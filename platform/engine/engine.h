#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/audio.h"
#include "platform/engine/date_stamp.h"
#include "platform/engine/input.h"
#include "platform/engine/inspector.h"
#include "platform/engine/local_clock.h"
#include "platform/engine/log.h"
#include "platform/engine/main_thread_queue.h"
#include "platform/engine/material_library.h"
#include "platform/engine/physics.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/screen.h"
#include "platform/engine/services.h"
#include "platform/engine/time.h"

namespace ot {

class SaveStore;
class Camera;
class Canvas;
class AudioSource;

struct EngineConfig {
  SaveStore* store = nullptr;  // required
  LocalDateTime clockStart{2026, 1, 1, 0, 0, 0};
  Culture culture = Culture::EnUS;
  uint64_t seed = 1;
  bool headless = true;
};

// The component engine: owns the scenes and runs the frame (see docs/frame_order.md).
class Engine {
 public:
  explicit Engine(const EngineConfig& config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // One frame of `unscaledDelta` seconds of real time.
  void frame(double unscaledDelta);
  // Scaled time not yet stepped by physics. A replay sets it (and the scaled time) to what
  // the recorded run had as its race scene came in, so its steps and delayed calls fall on
  // the same frames.
  double physicsBacklog() const { return physicsAccumulator_; }
  void setPhysicsBacklog(double seconds) { physicsAccumulator_ = seconds; }

  // The application goes to the background (true) or returns (false).
  void setApplicationPaused(bool paused);

  Time& time() { return time_; }
  Input& input() { return input_; }
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  Application& application() { return application_; }
  Log& log() { return log_; }
  MainThreadQueue& mainThread() { return mainThread_; }
  LocalClock& clock() { return clock_; }
  Culture culture() const { return culture_; }
  SaveStore& prefs() { return *store_; }
  Random& random() { return random_; }
  SceneManager& scenes() { return scenes_; }
  Scheduler& scheduler() { return scheduler_; }
  Audio& audio() { return audio_; }
  Physics& physics() { return physics_; }
  MaterialLibrary& materials() { return materials_; }
  // The named statics scripts read (`KitSettings.mobileInput`), registered per engine.
  StaticFields& staticFields() { return staticFields_; }
  Services& services() { return services_; }
  const Services& services() const { return services_; }
  bool headless() const { return headless_; }

  // Marks an object to outlive scene loads. Only root objects can be kept.
  void keepAcrossLoads(GameObject& object);

  // Finds among active objects of all loaded scenes, in hierarchy order.
  template <class T>
  T* findObjectOfType() const {
    T* found = nullptr;
    visitActive([&](GameObject& o) {
      if (!found) found = o.getComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> findObjectsOfType() const {
    std::vector<T*> all;
    visitActive([&](GameObject& o) {
      for (const auto& c : o.components())
        if (auto* typed = dynamic_cast<T*>(c.get())) all.push_back(typed);
      return true;
    });
    return all;
  }
  // The cameras, canvases and audio sources findObjectsOfType would find, in the same
  // order, from lists kept as components come and go: the frame asks for them every frame
  // and should not walk every object to do so.
  std::vector<Camera*> activeCameras() const;
  std::vector<Canvas*> activeCanvases() const;
  std::vector<AudioSource*> activeAudioSources() const;
  GameObject* findWithTag(const std::string& tag) const;
  std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
  GameObject* find(const std::string& name) const;
  // Visits active, not destroyed objects in hierarchy order until visit returns false.
  void visitActive(const std::function<bool(GameObject&)>& visit) const;

  // Components added between these two calls wake together when the outer call ends,
  // after the builder has wired their references.
  void beginBuild() { ++buildDepth_; }
  void endBuild();

  // Used by GameObject and Component.
  void registerComponent(Component& component);
  void unregisterComponent(Component& component);
  void wakeComponent(Component& component);
  void scheduleDestroy(GameObject& object);
  size_t componentCount() const { return components_.size(); }

 private:
  void runStarts();
  void runPhysicsSteps();
  template <class Hook>
  void forEachLive(uint8_t which, Hook hook);
  void destroyPending();
  void compactComponents();
  // Those on active objects of the loaded scenes, in hierarchy order.
  std::vector<Component*> inHierarchyOrder(const std::vector<Component*>& registered) const;
  template <class T>
  std::vector<T*> activeOf(const std::vector<Component*>& registered) const;

  SaveStore* store_;
  Culture culture_;
  bool headless_;
  Time time_;
  Input input_;
  Screen screen_;
  Application application_;
  Log log_;
  MainThreadQueue mainThread_;
  LocalClock clock_;
  Random random_;
  Audio audio_;
  MaterialLibrary materials_;
  Physics physics_;
  Scheduler scheduler_;
  StaticFields staticFields_;
  Services services_;
  std::vector<Component*> components_;
  std::vector<Component*> ticking_;  // the subset with frame hooks
  // Their hooks side by side (0 for a removed one): the frame loop reads these bytes instead
  // of touching a thousand components that have nothing to do in a fixed step.
  std::vector<uint8_t> tickingHooks_;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> pendingAwake_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Component*> cameras_, canvases_, audioSources_;
  size_t removedComponents_ = 0;
  int buildDepth_ = 0;
  double physicsAccumulator_ = 0;
  SceneManager scenes_;
};

}  // namespace ot
