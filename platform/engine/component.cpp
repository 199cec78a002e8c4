/*
 * Ties a component to its owner object and, through that, to the engine's scheduler, which files
 * delayed calls and tasks under the component's own pointer so they can be found and cancelled
 * together.
 */
#include "platform/engine/component.h"

#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"

namespace ot {

Component::~Component() {
  // owner_ starts null, so a component destroyed before it gets an owner has no engine to leave.
  if (owner_) owner_->engine().unregisterComponent(*this);
}

void Component::inspect(Inspector& inspector) { inspector.field("enabled", enabled_); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

Transform& Component::transform() const { return owner_->transform(); }

Engine& Component::engine() const { return owner_->engine(); }

void Component::invoke(std::string name, double delay, std::function<void()> fn) {
  // Stays set from here on; unregisterComponent goes to the scheduler only when it is true.
  scheduled_ = true;
  engine().scheduler().invoke(this, std::move(name), delay, std::move(fn));
}

void Component::cancelInvoke() { engine().scheduler().cancelInvokes(this); }

bool Component::isInvoking(const std::string& name) const { return engine().scheduler().isInvoking(this, name); }

void Component::startTask(Task task) {
  scheduled_ = true;
  engine().scheduler().startTask(this, std::move(task));
}

void Component::stopAllTasks() { engine().scheduler().cancelTasks(this); }

}  // namespace ot
