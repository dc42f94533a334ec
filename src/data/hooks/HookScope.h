#pragma once
#include <utility>

// Installs `hooks` as `Hooks::shared` for the life of the scope and puts back whatever was installed
// before, so nested installs (a test's fake over the game's own service) unwind in order.
template <class Hooks> class HookScope {
  public:
    explicit HookScope(Hooks* hooks) : previous_(std::exchange(Hooks::shared, hooks)) {}
    ~HookScope() { Hooks::shared = previous_; }
    HookScope(const HookScope&) = delete;
    HookScope& operator=(const HookScope&) = delete;

  private:
    Hooks* previous_;
};
