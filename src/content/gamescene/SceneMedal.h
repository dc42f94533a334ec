#pragma once

class Engine;
namespace platform {
class SceneObject;
}

// The medal tab's rows, one per squad slot, under the controller's medal tab.
void buildMedalRows(Engine* engine);
// The medal details and medal-box popups under the popups' holder.
void buildMedalPopups(Engine* engine, platform::SceneObject* holder);
// The item cell of the medal details, "Prefabs/PrefabItem".
void registerMedalTemplates();
