#include "platform/Component.h"

#include "platform/Runtime.h"
#include "platform/SceneObject.h"

namespace platform {

Component::~Component() = default;

void Component::setEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    Runtime* rt = Runtime::current();
    if (!rt || !object_ || !alive()) return;
    if (value) {
        if (object_->activeInHierarchy() && created_) rt->activateComponent(this);
    } else {
        rt->deactivateComponent(this);
    }
}

bool Component::isActiveAndEnabled() const {
    return alive() && enabled_ && object_ && object_->activeInHierarchy();
}

void Component::schedule(std::string name, float seconds, std::function<void()> fn) {
    if (Runtime* rt = Runtime::current())
        rt->addTimer(this, std::move(name), seconds, 0, false, std::move(fn));
}

void Component::scheduleRepeating(std::string name, float firstSeconds, float periodSeconds,
                                  std::function<void()> fn) {
    if (Runtime* rt = Runtime::current())
        rt->addTimer(this, std::move(name), firstSeconds, periodSeconds, true, std::move(fn));
}

void Component::cancel(std::string_view name) {
    if (Runtime* rt = Runtime::current()) rt->cancelTimers(this, name);
}

void Component::cancelAll() {
    if (Runtime* rt = Runtime::current()) rt->cancelTimers(this, std::nullopt);
}

bool Component::isScheduled(std::string_view name) const {
    Runtime* rt = Runtime::current();
    return rt && rt->hasTimer(this, name);
}

} // namespace platform
