/*
 * Owns the root objects of a scene, and through them the whole tree, and offers creation, lookup
 * by path and a walk over every object. Children belong to their parent, so only parentless
 * objects enter the root list. Layer names are resolved here too.
 */
#include "platform/engine/scene.h"

#include <array>

namespace ot {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  // Children go before parents, last created first, so no component sees a half-gone tree.
  while (!roots_.empty()) roots_.pop_back();
}

GameObject* Scene::createObject(std::string name, GameObject* parent) {
  if (parent) return parent->createChild(std::move(name));
  roots_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  return roots_.back().get();
}

// For "/Car/Wheel" the leading slash is dropped, "Car" is matched against the roots and "Wheel" is
// left for that root to find. Roots may share a name, so a failed search below one moves on to the
// next.
GameObject* Scene::findByPath(std::string_view path) const {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->name != head || root->destroyed()) continue;
    if (slash == std::string_view::npos) return root.get();
    if (GameObject* found = root->findByPath(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

namespace {
// Parents are visited before their children, and the count is read again each time, so children
// appended during the visit are reached too.
void visitTree(GameObject& object, const std::function<void(GameObject&)>& visit) {
  visit(object);
  for (size_t i = 0; i < object.childCount(); ++i) visitTree(*object.child(i), visit);
}
}  // namespace

void Scene::forEachObject(const std::function<void(GameObject&)>& visit) const {
  for (size_t i = 0; i < roots_.size(); ++i) visitTree(*roots_[i], visit);
}

// The match is exact, case included: "UI" gives 5 but "ui" gives -1, which callers must check
// before using it as a layer.
int layerNamed(std::string_view name) {
  struct Entry {
    std::string_view name;
    int layer;
  };
  static constexpr std::array<Entry, 7> kLayers{{{"Default", 0},
                                                 {"TransparentFX", 1},
                                                 {"Ignore Raycast", 2},
                                                 {"UI", 5},
                                                 {"WindowCamera", 8},
                                                 {"Player", 9},
                                                 {"Traffic", 10}}};
  for (const auto& e : kLayers)
    if (e.name == name) return e.layer;
  return -1;
}

}  // namespace ot
