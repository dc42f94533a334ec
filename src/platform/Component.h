#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Object.h"
#include "platform/Ref.h"

namespace platform {

class SceneObject;
class Runtime;

// Base of every game component. Lifecycle:
// - onCreate, then onEnable (if enabled), run when the component is added to an object that is active in the
//   scene, or at the object's first activation otherwise. Inside a scene or template builder they run once
//   the builder returns, in the order the components were added, so a builder may wire references first.
// - onStart runs once, in the frame's start phase, before the first frame in which the component is active
// and
//   enabled. onEnable may come before it.
// - onUpdate every frame while active and enabled (after onStart); onGui in the GUI pass likewise.
// - onDisable when disabled or deactivated; onDestroy (after onDisable) when its object is actually removed
// at
//   the end of the frame. A Ref to it reads empty from the moment destroy() is asked for.
// - onPause(true/false) when the application goes to the background and comes back.
// - onApplicationQuit when the application quits (end of --seconds, App::quit, window closed): last chance to
// save.
class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    SceneObject* gameObject() const { return object_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    // Enabled and its object active in the scene.
    bool isActiveAndEnabled() const;

    // A component of type T on the same object (nullptr when none).
    template <class T> T* getComponent() const;

    // Timers in scaled game time, keyed by name on this component. Each call schedules another call (they
    // never coalesce); they keep running while the object is inactive and die with the component.
    void schedule(std::string name, float seconds, std::function<void()> fn);
    void scheduleRepeating(std::string name, float firstSeconds, float periodSeconds,
                           std::function<void()> fn);
    template <class C> void schedule(std::string name, float seconds, void (C::*method)()) {
        schedule(std::move(name), seconds, [this, method] { (static_cast<C*>(this)->*method)(); });
    }
    template <class C>
    void scheduleRepeating(std::string name, float firstSeconds, float periodSeconds, void (C::*method)()) {
        scheduleRepeating(std::move(name), firstSeconds, periodSeconds,
                          [this, method] { (static_cast<C*>(this)->*method)(); });
    }
    // Drops every pending call of that name on this component.
    void cancel(std::string_view name);
    // Drops every pending call of this component.
    void cancelAll();
    bool isScheduled(std::string_view name) const;

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    // The base steps of the two per-frame passes note that the component has none of its own, so the
    // runtime stops calling them.
    virtual void onUpdate() { noUpdate_ = true; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onGui() { noGui_ = true; }
    virtual void onApplicationQuit() {}

    // True for the parts the layout pass works on (canvases, size fitters, layout groups): it skips the
    // branches of the scene without any.
    virtual bool takesPartInLayout() const { return false; }

    // Lifecycle state, for the runtime and for tests.
    bool created() const { return created_; }
    bool started() const { return started_; }

  private:
    friend class SceneObject;
    friend class Runtime;
    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool creationQueued_ = false;
    bool live_ = false; // onEnable delivered and no onDisable since
    bool startQueued_ = false;
    bool noUpdate_ = false;
    bool noGui_ = false;
    size_t registryIndex_ = 0;
};

} // namespace platform
