/*
 * A scene owns its root objects through unique pointers and pairs that object tree with its own
 * sky, fog and ground settings. Objects are added through createObject, which hands back a plain
 * pointer, and are then found by path or visited in hierarchy order.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

namespace ot {

class Engine;

// How a scene's sky, fog and ground look.
struct RenderSettings {
  Color sky{0.45f, 0.65f, 0.9f, 1};
  Color fog{0.7f, 0.8f, 0.9f, 1};
  float fogStart = 80;
  float fogEnd = 400;
  Color ground{0.3f, 0.5f, 0.25f, 1};
};

class Scene {
 public:
  Scene(Engine& engine, std::string name, int buildIndex);
  ~Scene();

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  Engine& engine() const { return engine_; }
  RenderSettings render;

  GameObject* createObject(std::string name, GameObject* parent = nullptr);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  GameObject* findByPath(std::string_view path) const;  // "Root/Child/Grandchild"

  // Visits every object in hierarchy order.
  void forEachObject(const std::function<void(GameObject&)>& visit) const;

 private:
  friend class GameObject;
  friend class Engine;
  // Held by reference, so the engine must outlive the scene.
  Engine& engine_;
  std::string name_;
  int buildIndex_;
  // A plain pointer taken from here is valid only while this list still holds the object.
  std::vector<std::unique_ptr<GameObject>> roots_;
};

int layerNamed(std::string_view name);

}  // namespace ot
