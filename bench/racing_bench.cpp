/*
 * Times a small race without menus, HUD or scenery: a scene with a traffic manager and a race
 * director, which is handed a function that builds the player's car. Two untimed steps run first,
 * then the autopilot is added to the car, and each timed iteration advances the engine by one
 * fixed step.
 */
#include <benchmark/benchmark.h>

#include "platform/engine/box_collider.h"
#include "platform/engine/engine.h"
#include "platform/racing/kit_settings.h"
#include "platform/racing/player_tracker.h"
#include "platform/racing/race_bot.h"
#include "platform/racing/race_director.h"
#include "platform/racing/traffic_manager.h"
#include "platform/store/save_store.h"

namespace ot {
namespace {

// Gives the car only a hull, 2 wide, 1.4 high and 4.5 long, and no mesh, as nothing is drawn here.
GameObject* benchCar(Scene& scene, GameObject* parent) {
  GameObject* car = scene.createObject("PlayerCar", parent);
  auto* hull = car->addComponent<BoxCollider>();
  hull->size = {2, 1.4f, 4.5f};
  return car;
}

// One physics step of a race: the player's car on autopilot among `range(0)` traffic cars,
// with the crash check and the traffic's following and recycling.
void BM_RacePhysicsStep(benchmark::State& state) {
  auto store = SaveStore::openInMemory();
  EngineConfig config;
  config.store = store.get();
  Engine engine(config);
  KitSettings::of(engine).mobileInput = true;
  auto cars = static_cast<int>(state.range(0));
  engine.scenes().setBuildList({{"race", [cars](Scene& s) {
                                   s.engine().beginBuild();
                                   s.createObject("Traffic")->addComponent<TrafficManager>()->carCount = cars;
                                   auto* director = s.createObject("RaceDirector")->addComponent<RaceDirector>();
                                   director->playerCars.push_back(benchCar);
                                   s.engine().endBuild();
                                 }}});
  engine.scenes().loadScene(0);
  engine.scenes().applyPendingLoad();
  engine.frame(Time::kFixedDeltaTime);
  engine.frame(Time::kFixedDeltaTime);
  // The lookup is not checked for null, so the car must exist by now; hence the two steps before
  // it.
  engine.findObjectOfType<PlayerTracker>()->gameObject().addComponent<RaceBot>();
  // The frame lasts exactly one fixed step, so an iteration stands for one physics step.
  for (auto _ : state) engine.frame(Time::kFixedDeltaTime);
  state.counters["km"] = engine.findObjectOfType<PlayerTracker>()->distance;
}
// Doubling the cars shows how the cost grows with traffic.
BENCHMARK(BM_RacePhysicsStep)->Arg(40)->Arg(80);

}  // namespace
}  // namespace ot
