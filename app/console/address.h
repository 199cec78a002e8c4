#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/inspector.h"

namespace ot {

class Engine;

// What an address names: `/Root/Child.prop`, `Class.member`, `Class[2].member.prop`, or a
// handler `Class.Method(args)`.
struct Address {
  std::string path;  // set for object paths
  std::string className;
  int index = -1;  // -1: the first live one
  std::string member;
  std::string property;
  std::vector<std::string> args;
};

bool parseAddress(const std::string& text, Address& out, std::string& error);

struct ReadResult {
  InspectValue value;
  std::string error;
  // The address is well formed but names nothing live (yet): a later frame may resolve it.
  bool unresolved = false;
};

// Reads fields and finds handlers of the live components, by the names scripts use.
class AddressReader {
 public:
  explicit AddressReader(Engine& engine) : engine_(engine) {}

  ReadResult read(const std::string& text) const;
  // The handler bound with its arguments, or null with an error.
  std::function<void()> handler(const std::string& text, std::string& error) const;
  // Live components of a class in hierarchy order, active or not.
  std::vector<Component*> liveComponents(const std::string& className) const;
  GameObject* objectAtPath(const std::string& path) const;

 private:
  ReadResult resolve(const Address& address) const;
  ReadResult readMember(const Address& address) const;
  Engine& engine_;
};

// A property (.text, .active, .fill, ...) of an object or component.
ReadResult readProperty(const InspectValue& target, const std::string& property);

}  // namespace ot
