/*
 * Turns changes of the enabled flag into activation by the runtime and hands timers to it, keyed
 * by component and name. The runtime owns the timers and runs the callbacks; without one,
 * scheduling and cancelling do nothing.
 */
#include "platform/Component.h"

#include <charconv>

#include "platform/Runtime.h"
#include "platform/SceneObject.h"

namespace platform {

Component::~Component() = default;

void Component::setEnabled(bool value) {
    if (enabled_ == value) return;
    // Set before the runtime is told, so isActiveAndEnabled already gives the new answer during
    // the callbacks.
    enabled_ = value;
    Runtime* rt = Runtime::current();
    if (!rt || !object_ || !alive()) return;
    if (value) {
        // If the object is inactive or onCreate is still due, only the flag changes.
        if (object_->activeInHierarchy() && created_) rt->activateComponent(this);
    } else {
        rt->deactivateComponent(this);
    }
}

bool Component::isActiveAndEnabled() const {
    return alive() && enabled_ && object_ && object_->activeInHierarchy();
}

namespace {
// Delays are written as floats (0.1f); take the decimal value the programmer wrote, so 0.1 s is six frames of
// 1/60 s rather than the float's 0.100000001 (which would land one frame later).
double decimalSeconds(float seconds) {
    char buf[32];
    // Writes the shortest text that reads back as the same float, so 0.1f becomes "0.1" and is
    // then parsed as the double 0.1.
    auto res = std::to_chars(buf, buf + sizeof buf, seconds);
    // The plain widened value remains if parsing fails.
    double d = seconds;
    std::from_chars(buf, res.ptr, d);
    return d;
}
} // namespace

void Component::schedule(std::string name, float seconds, std::function<void()> fn) {
    if (Runtime* rt = Runtime::current())
        rt->addTimer(this, std::move(name), decimalSeconds(seconds), 0, false, std::move(fn));
}

void Component::scheduleRepeating(std::string name, float firstSeconds, float periodSeconds,
                                  std::function<void()> fn) {
    if (Runtime* rt = Runtime::current())
        rt->addTimer(this, std::move(name), decimalSeconds(firstSeconds), decimalSeconds(periodSeconds), true,
                     std::move(fn));
}

void Component::cancel(std::string_view name) {
    if (Runtime* rt = Runtime::current()) rt->cancelTimers(this, name);
}

void Component::cancelAll() {
    // No name given means the timers of every name on this component.
    if (Runtime* rt = Runtime::current()) rt->cancelTimers(this, std::nullopt);
}

bool Component::isScheduled(std::string_view name) const {
    Runtime* rt = Runtime::current();
    return rt && rt->hasTimer(this, name);
}

} // namespace platform
