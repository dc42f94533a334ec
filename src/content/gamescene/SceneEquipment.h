#pragma once

class Engine;
namespace platform {
class SceneObject;
}

// The equipment, crafting and costume popups under the popups' holder, wired to the controller.
void buildEquipmentPopups(Engine* engine, platform::SceneObject* holder);

// Their row and cell templates: "Prefabs/PrefabEquipmentInventory", "Prefabs/PrefabInventoryRefine" and
// "Prefabs/PrefabCostumeInventory".
void registerEquipmentTemplates();
