/*
 * Looks up inspectable fields, handlers and static fields by name. Each find gives null for an
 * unknown name, otherwise a pointer to the stored entry itself, not a copy.
 */
#include "platform/engine/inspector.h"

namespace ot {

const Inspector::Getter* Inspector::findField(const std::string& name) const {
  auto it = fields_.find(name);
  return it == fields_.end() ? nullptr : &it->second;
}

const Inspector::HandlerEntry* Inspector::findHandler(const std::string& name) const {
  auto it = handlers_.find(name);
  return it == handlers_.end() ? nullptr : &it->second;
}

std::vector<std::string> Inspector::fieldNames() const {
  std::vector<std::string> names;
  for (const auto& [name, getter] : fields_) names.push_back(name);
  return names;
}

void StaticFields::add(const std::string& className, const std::string& member, Inspector::Getter getter) {
  // "Focus" and "name" share the key "Focus.name"; adding the same pair again replaces the earlier
  // getter.
  table_[className + "." + member] = std::move(getter);
}

const Inspector::Getter* StaticFields::find(const std::string& className, const std::string& member) const {
  auto it = table_.find(className + "." + member);
  return it == table_.end() ? nullptr : &it->second;
}

}  // namespace ot
