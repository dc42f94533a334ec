/*
 * Implements the scene tree: each object owns its children and components, while root objects sit
 * in the current runtime's list. Transforms are stored relative to the parent, and world values
 * are worked out on request by walking up the parent chain, so moving an object never has to
 * update its descendants. The effective active flag is stored instead, and activation or
 * reparenting pushes it down the subtree before the runtime's component steps run. Destruction has
 * two stages: the subtree is marked at once, then its top object is queued in the runtime for
 * removal.
 */
#include "platform/SceneObject.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Runtime.h"

namespace platform {

namespace {

// 2D affine map with a separate z: world = (a x + c y + tx, b x + d y + ty, sz z + tz).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, sz = 1, tz = 0;

    // Scales first, then rotates, then translates. With a rotation of 90 and scale (2, 1), the
    // point (1, 0) becomes (2, 0) and then (0, 2), before the position is added. The zero-rotation
    // branch skips the trigonometry and leaves b and c at 0.
    static Affine local(Vec3 pos, float rotZ, Vec3 scale) {
        Affine m;
        if (rotZ == 0) {
            m.a = scale.x;
            m.d = scale.y;
        } else {
            double rad = rotZ * 3.14159265358979323846 / 180.0;
            float cs = static_cast<float>(std::cos(rad)), sn = static_cast<float>(std::sin(rad));
            m.a = cs * scale.x;
            m.b = sn * scale.x;
            m.c = -sn * scale.y;
            m.d = cs * scale.y;
        }
        m.tx = pos.x;
        m.ty = pos.y;
        m.sz = scale.z;
        m.tz = pos.z;
        return m;
    }
    Vec3 apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz}; }
    // Undoes apply. With a scale of 2 on both axes and tx = 10, a world x of 16 gives 2 * 6 / 4 =
    // 3. A map flattened in the plane (det 0) has no inverse and yields the zero vector; a zero sz
    // alone only zeroes z.
    Vec3 applyInverse(Vec3 p) const {
        float det = a * d - b * c;
        float x = p.x - tx, y = p.y - ty;
        if (det == 0) return {0, 0, 0};
        return {(d * x - c * y) / det, (-b * x + a * y) / det, sz != 0 ? (p.z - tz) / sz : 0};
    }
    // The right operand applies first, so parent * child takes child-local points into the
    // parent's space.
    Affine operator*(const Affine& o) const {
        Affine m;
        m.a = a * o.a + c * o.b;
        m.b = b * o.a + d * o.b;
        m.c = a * o.c + c * o.d;
        m.d = b * o.c + d * o.d;
        m.tx = a * o.tx + c * o.ty + tx;
        m.ty = b * o.tx + d * o.ty + ty;
        m.sz = sz * o.sz;
        m.tz = sz * o.tz + tz;
        return m;
    }
};

Affine worldMatrix(const SceneObject* o) {
    Affine m = Affine::local(o->localPosition(), o->localRotationZ(), o->localScale());
    for (const SceneObject* p = o->parent(); p; p = p->parent())
        m = Affine::local(p->localPosition(), p->localRotationZ(), p->localScale()) * m;
    return m;
}

// Brings an angle into [0, 360): -90 becomes 270 and 450 becomes 90. The last check is needed
// because a tiny negative remainder plus 360 can round to exactly 360 in float.
float normalizeDegrees(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r = 0;
    return r;
}

Runtime& runtime() {
    return *Runtime::current();
}

} // namespace

SceneObject::SceneObject(std::string name_) : name(std::move(name_)) {}

SceneObject::~SceneObject() {
    markDestroyed();
    // Children first, then own components, so nothing outlives what it hangs from.
    children_.clear();
    // Cleared explicitly after the children, since implicit member destruction runs in reverse
    // declaration order and would take the components first.
    components_.clear();
}

SceneObject* createObject(std::string name, SceneObject* parent) {
    return Runtime::current()->createObject(std::move(name), parent);
}

// Sets the back pointer and registers the component before activating it, so its first steps
// already find their object. On an object already destroyed, the component is marked destroyed too
// and is never activated.
void SceneObject::attachComponent(std::unique_ptr<Component> owned) {
    Component* c = owned.get();
    c->object_ = this;
    components_.push_back(std::move(owned));
    // The cache also holds "no such component" answers, which the new component may make wrong.
    lookup_.clear();
    layoutChanged();
    Runtime& rt = runtime();
    rt.registerComponent(c);
    if (!alive()) {
        c->markDestroyed();
        return;
    }
    if (activeInHierarchy_) rt.activateComponent(c);
}

void SceneObject::setActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    updateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::updateActiveInHierarchy(bool parentActive) {
    // First settle the flags of the whole subtree, then run the hooks, so hooks see a consistent scene.
    std::vector<SceneObject*> changed;
    struct Walk {
        static void run(SceneObject* o, bool parentActive, std::vector<SceneObject*>& changed) {
            bool now = parentActive && o->activeSelf_;
            // An unchanged effective flag ends the descent, because everything below depends only
            // on it and on the descendants' own flags.
            if (now == o->activeInHierarchy_) return;
            o->activeInHierarchy_ = now;
            changed.push_back(o);
            for (auto& ch : o->children_)
                run(ch.get(), now, changed);
        }
    };
    Walk::run(this, parentActive, changed);
    Runtime& rt = runtime();
    // Hooks may destroy objects later in the list; a Ref then reads empty and the object is
    // skipped, where a raw pointer could dangle.
    std::vector<Ref<SceneObject>> refs(changed.begin(), changed.end());
    for (auto& r : refs) {
        SceneObject* o = r.get();
        if (!o) continue;
        // Indexed with the size read anew on each turn, because a hook may add a component and
        // reallocate the vector. The active flag is also read again for each component, so a hook
        // that toggles the object affects the ones still to come.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (o->activeInHierarchy_)
                rt.activateComponent(c);
            else
                rt.deactivateComponent(c);
        }
    }
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::siblings() {
    return parent_ ? parent_->children_ : runtime().rootList();
}

bool SceneObject::hasLayoutBelow() const {
    if (layoutBelow_ < 0) {
        bool found = false;
        for (const auto& c : components_)
            found = found || c->takesPartInLayout();
        for (const auto& ch : children_)
            found = ch->hasLayoutBelow() || found; // every child learns its own answer
        layoutBelow_ = found ? 1 : 0;
    }
    return layoutBelow_ == 1;
}

// Goes all the way to the root, because every ancestor's kept answer includes this object.
void SceneObject::layoutChanged() {
    for (SceneObject* o = this; o; o = o->parent_)
        o->layoutBelow_ = -1;
}

// Hands ownership to the caller and leaves parent_ as it was; returns null when the object is not
// in its sibling list.
std::unique_ptr<SceneObject> SceneObject::detachFromSiblings() {
    if (parent_) parent_->layoutChanged();
    auto& list = siblings();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == this) {
            std::unique_ptr<SceneObject> owned = std::move(*it);
            list.erase(it);
            return owned;
        }
    }
    return nullptr;
}

void SceneObject::setParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Starts at newParent itself, so making an object its own parent is refused as well. A cycle
    // would make the upward walks endless.
    for (SceneObject* p = newParent; p; p = p->parent_) {
        if (p == this) {
            Log::error("setParent: '" + name + "' cannot go under its own descendant");
            return;
        }
    }
    // Read while the old parent is still in place; after the move the same calls would answer for
    // the new chain.
    Vec3 worldPos = worldPosition();
    float worldRot = worldRotationZ();
    Vec3 worldScl = worldScale();
    std::unique_ptr<SceneObject> owned = detachFromSiblings();
    if (!owned) return;
    // Must be set before siblings() is called, which picks the list from parent_.
    parent_ = newParent;
    siblings().push_back(std::move(owned));
    if (parent_) parent_->layoutChanged();
    if (worldPositionStays) {
        if (parent_) {
            Vec3 ps = parent_->worldScale();
            // Divides out the parent's scale: a world scale of 6 under a parent scale of 2 becomes
            // 3. An axis the parent scales to 0 gets 0 instead of a division by zero.
            localScale_ = {ps.x != 0 ? worldScl.x / ps.x : 0, ps.y != 0 ? worldScl.y / ps.y : 0,
                           ps.z != 0 ? worldScl.z / ps.z : 0};
            localRotationZ_ = normalizeDegrees(worldRot - parent_->worldRotationZ());
        } else {
            localScale_ = worldScl;
            localRotationZ_ = worldRot;
        }
        setWorldPosition(worldPos);
    }
    // Moving under a destroyed parent destroys this subtree too. It is not queued itself, as the
    // new parent now owns it.
    if (parent_ && !parent_->alive() && alive()) markSubtreeDestroyed();
    updateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

// Takes one path element per turn and follows the first live child with that name, without
// backtracking: if two children are called "A" and only the second holds "B", "A/B" finds nothing.
SceneObject* SceneObject::findChild(std::string_view path) const {
    const SceneObject* at = this;
    while (at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (auto& ch : at->children_) {
            if (ch->alive() && ch->name == part) {
                next = ch.get();
                break;
            }
        }
        if (slash == std::string_view::npos) return const_cast<SceneObject*>(next);
        path.remove_prefix(slash + 1);
        at = next;
    }
    return nullptr;
}

// The index counts positions after the object has been taken out: in A, B, C, moving A to 1 gives
// B, A, C. Negative values go to the front and values past the end to the back.
void SceneObject::setSiblingIndex(int index) {
    auto& list = siblings();
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    list.erase(it);
    size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(owned));
}

void SceneObject::setAsLastSibling() {
    // The full size is one more than the list holds after removal, so it is clamped to the end.
    setSiblingIndex(static_cast<int>(siblings().size()));
}
void SceneObject::setAsFirstSibling() {
    setSiblingIndex(0);
}

int SceneObject::siblingIndex() const {
    auto& list = const_cast<SceneObject*>(this)->siblings();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

Vec3 SceneObject::worldPosition() const {
    if (!parent_) return localPosition_;
    return worldMatrix(parent_).apply(localPosition_);
}

// Only the parent's chain is inverted, since the object's own rotation and scale do not move its
// origin.
void SceneObject::setWorldPosition(Vec3 p) {
    if (!parent_) {
        localPosition_ = p;
        return;
    }
    localPosition_ = worldMatrix(parent_).applyInverse(p);
}

float SceneObject::worldRotationZ() const {
    float sum = 0;
    for (const SceneObject* o = this; o; o = o->parent_)
        sum += o->localRotationZ_;
    return normalizeDegrees(sum);
}

// A plain product per axis; rotations along the chain play no part.
Vec3 SceneObject::worldScale() const {
    Vec3 s = localScale_;
    for (const SceneObject* o = parent_; o; o = o->parent_)
        s = {s.x * o->localScale_.x, s.y * o->localScale_.y, s.z * o->localScale_.z};
    return s;
}

Vec3 SceneObject::transformPoint(Vec3 local) const {
    return worldMatrix(this).apply(local);
}
Vec3 SceneObject::inverseTransformPoint(Vec3 world) const {
    return worldMatrix(this).applyInverse(world);
}

void SceneObject::markSubtreeDestroyed() {
    markDestroyed();
    for (auto& c : components_)
        c->markDestroyed();
    for (auto& ch : children_)
        ch->markSubtreeDestroyed();
}

void SceneObject::destroy() {
    // Descendants of a destroyed object are no longer alive, so destroying them afterwards does
    // nothing and they go with the queued ancestor.
    if (!alive() || destroyQueued_) return;
    destroyQueued_ = true;
    markSubtreeDestroyed();
    runtime().pendingDestroy_.push_back(this);
}

} // namespace platform
