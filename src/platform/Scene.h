#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class SceneObject;

// Scenes and object templates are builder functions registered by path, on the current runtime.
// Builders create objects with createObject; creation steps of what they add run after they return.
void registerScene(std::string path, std::function<void()> builder);
// Loads the scene at the end of this frame: destroys every root object not kept across loads, runs the
// builder.
bool loadScene(std::string_view path);
// The builder fills the new root object (named after the path's last element, e.g. "PrefabDamageText").
void registerTemplate(std::string path, std::function<void(SceneObject& root)> builder);
// A new instance under parent, or nullptr when no template has that path.
SceneObject* instantiate(std::string_view path, SceneObject* parent = nullptr);

} // namespace platform
