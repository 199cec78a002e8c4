#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/engine/material.h"

namespace ot {

// Materials shared by name for the life of the process, like the assets of a project.
class MaterialLibrary {
 public:
  Material* get(const std::string& name, Color initial = {1, 1, 1, 1}) {
    auto it = materials_.find(name);
    if (it != materials_.end()) return it->second.get();
    auto material = std::make_unique<Material>();
    material->name = name;
    material->color = initial;
    Material* raw = material.get();
    materials_.emplace(name, std::move(material));
    return raw;
  }
  Material* find(const std::string& name) const {
    auto it = materials_.find(name);
    return it == materials_.end() ? nullptr : it->second.get();
  }

 private:
  std::map<std::string, std::unique_ptr<Material>> materials_;
};

}  // namespace ot
