#pragma once

class Engine;
namespace platform {
class SceneObject;
}

// The guardian and summon popups under the popups' holder.
void buildGuardianPopups(Engine* engine, platform::SceneObject* holder);
// The guardian tab's icon, "Prefabs/PrefabGuardian".
void registerGuardianTemplates();
