#pragma once

class Engine;
namespace platform {
class SceneObject;
}

// The popups of the game scene under the UI canvas, wired to the controller: the tutorial bubble and
// the generic notices. Built after the HUD so that they are drawn over it.
void buildScenePopups(Engine* engine, platform::SceneObject* canvas);

// The row template of the reward list, "Prefabs/PrefabReward".
void registerPopupTemplates();
