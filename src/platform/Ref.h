#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/Object.h"

namespace platform {

// Weak reference to a scene object or component: reads as empty once the target is destroyed.
// Game code keeps these instead of raw pointers to scene things.
template <class T> class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) life_ = static_cast<const Object*>(p)->lifeToken();
    }
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& o)
        : life_(o.life_), ptr_(o.ptr_) {}

    // The target, or nullptr once it was destroyed (or never set).
    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }

    // Two references are equal when they lead to the same live target (all empty ones are equal).
    template <class U> bool operator==(const Ref<U>& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

  private:
    template <class U> friend class Ref;
    std::shared_ptr<detail::Life> life_;
    T* ptr_ = nullptr;
};

template <class T> Ref<T> Object::ref() {
    return Ref<T>(dynamic_cast<T*>(this));
}

} // namespace platform
