#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/Object.h"
#include "platform/Ref.h"

namespace platform {

// A node of the scene: name, own and effective active flag, ordered children (sibling order is draw and
// layout order), a simple 2D transform (position, z rotation in degrees, scale) relative to the parent,
// components. UI rectangles and sprites share one world space through this transform chain.
class SceneObject : public Object {
  public:
    explicit SceneObject(std::string name_);
    ~SceneObject() override;

    std::string name;
    std::string layer = "Default";

    void setActive(bool value);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }

    SceneObject* parent() const { return parent_; }
    // Moves the object under newParent (nullptr: a root object), as its last child. With worldPositionStays
    // the world position, rotation and scale are kept, otherwise the local ones.
    void setParent(SceneObject* newParent, bool worldPositionStays = false);
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject* getChild(int index) const {
        return index < 0 || index >= childCount() ? nullptr : children_[static_cast<size_t>(index)].get();
    }
    // A direct child by exact name; "A/B" looks for B under the child A. nullptr when missing.
    SceneObject* findChild(std::string_view path) const;
    void setAsLastSibling();
    void setAsFirstSibling();
    void setSiblingIndex(int index);
    int siblingIndex() const;

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    float localRotationZ() const { return localRotationZ_; }
    void setLocalRotationZ(float degrees) { localRotationZ_ = degrees; }
    // Turns the object about its own z axis.
    void rotateZ(float degrees) { localRotationZ_ += degrees; }

    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 p);
    // World z rotation in degrees, in [0, 360).
    float worldRotationZ() const;
    Vec3 worldScale() const;
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    // Keeps this root object (and everything under it) when a scene is loaded.
    void setKeepAcrossLoads(bool keep = true) { keepAcrossLoads_ = keep; }
    bool keptAcrossLoads() const { return keepAcrossLoads_; }

    // Destroys the object, its children and components: Refs read empty at once, removal happens at the end
    // of the frame (with onDisable and onDestroy).
    void destroy();

    // Adds a component; its creation and enable steps run at once when the object is active in the scene.
    template <class T, class... Args> T* addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        attachComponent(std::move(owned));
        return raw;
    }
    template <class T> T* getComponent() const {
        // Layout, drawing and raycasts ask every object for the same few types every frame; a dynamic_cast
        // per component per question is the dominant cost, so answers are kept until the components change.
        const void* tag = componentTypeTag<T>();
        for (const LookupEntry& e : lookup_)
            if (e.tag == tag && (!e.component || e.component->alive())) return static_cast<T*>(e.value);
        T* found = nullptr;
        Component* owner = nullptr;
        for (auto& c : components_)
            if (c->alive())
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    found = t;
                    owner = c.get();
                    break;
                }
        if (lookup_.size() >= 16) lookup_.clear();
        lookup_.push_back(LookupEntry{tag, owner, static_cast<void*>(found)});
        return found;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (c->alive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // First T on this object or below it, depth first in child order; inactive objects are skipped unless
    // asked.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (ch->alive())
                if (auto* t = ch->template getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // First T on this object or above it.
    template <class T> T* getComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Whether this object or any below it, active or not, has a part the layout pass works on. Kept until
    // a component or child is added or a child leaves.
    bool hasLayoutBelow() const;

  private:
    friend class Runtime;
    template <class T> static const void* componentTypeTag() {
        static const char tag = 0;
        return &tag;
    }
    struct LookupEntry {
        const void* tag;
        Component* component; // what answered (nullptr: no such component)
        void* value;          // the answer as the asked type
    };
    template <class T> void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!alive() || (!includeInactive && !activeInHierarchy_)) return;
        for (auto& c : components_)
            if (c->alive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_)
            ch->template collectInChildren<T>(out, includeInactive);
    }
    void attachComponent(std::unique_ptr<Component> c);
    // Forgets hasLayoutBelow here and above.
    void layoutChanged();
    void updateActiveInHierarchy(bool parentActive);
    void markSubtreeDestroyed();
    std::vector<std::unique_ptr<SceneObject>>& siblings();
    std::unique_ptr<SceneObject> detachFromSiblings();

    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    float localRotationZ_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool keepAcrossLoads_ = false;
    bool destroyQueued_ = false;
    mutable std::vector<LookupEntry> lookup_;
    mutable int8_t layoutBelow_ = -1; // hasLayoutBelow: -1 not known yet
};

// Creates a new object (active) as a root, or as the last child of parent.
SceneObject* createObject(std::string name, SceneObject* parent = nullptr);

template <class T> T* Component::getComponent() const {
    return object_ ? object_->getComponent<T>() : nullptr;
}

} // namespace platform
