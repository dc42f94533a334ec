#pragma once
#include <memory>

namespace platform {

template <class T> class Ref;

namespace detail {
// Shared with every Ref to the object: flips to dead the moment the object is destroyed,
// while the object's memory lives on until the end of the frame.
struct Life {
    bool alive = true;
};
} // namespace detail

// Base of scene objects and components: what a Ref can point at.
class Object {
  public:
    Object() : life_(std::make_shared<detail::Life>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False from the moment destroy() is asked for.
    bool alive() const { return life_->alive; }
    const std::shared_ptr<detail::Life>& lifeToken() const { return life_; }

    // A weak reference to this object as T (empty when it is not a T).
    template <class T> Ref<T> ref();

  protected:
    void markDestroyed() { life_->alive = false; }

  private:
    std::shared_ptr<detail::Life> life_;
};

} // namespace platform
