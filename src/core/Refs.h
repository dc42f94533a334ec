#pragma once
#include <string>

#include "core/AssetManager.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"

// Small null-safe edits of scene objects and their components, shared by the controller, the screens
// and the builders. Every helper takes a raw pointer or a `Ref` and does nothing when the target is
// missing or gone, as a reference to a destroyed object reads empty. Enabling a command button is
// `refs::setButtonActive` beside `GenericButtonBehaviour`.
namespace refs {

// The scene object a component sits on, or none.
template <class T> platform::SceneObject* objectOf(const platform::Ref<T>& component) {
    T* c = component.get();
    return c ? c->gameObject() : nullptr;
}

inline void setActive(platform::SceneObject* object, bool value) {
    if (object) object->setActive(value);
}
inline void setActive(const platform::Ref<platform::SceneObject>& object, bool value) {
    setActive(object.get(), value);
}

// The label on an object, or none.
inline platform::Text* textOf(platform::SceneObject* object) {
    return object ? object->getComponent<platform::Text>() : nullptr;
}
// The UI image on an object, or none.
inline platform::Image* imageOf(platform::SceneObject* object) {
    return object ? object->getComponent<platform::Image>() : nullptr;
}

inline void setText(platform::Text* label, const std::string& words) {
    if (label) label->text = words;
}
inline void setText(const platform::Ref<platform::Text>& label, const std::string& words) {
    setText(label.get(), words);
}
// The label on an object.
inline void setText(platform::SceneObject* object, const std::string& words) {
    setText(textOf(object), words);
}

// The picture at `path` on an object's UI image, or else on its sprite renderer.
inline void setPicture(platform::SceneObject* object, const std::string& path) {
    if (!object) return;
    if (auto* image = object->getComponent<platform::Image>()) {
        image->sprite = AssetManager::GetSprite(path);
    } else if (auto* renderer = object->getComponent<platform::SpriteRenderer>()) {
        renderer->sprite = AssetManager::GetSprite(path);
    }
}

} // namespace refs
