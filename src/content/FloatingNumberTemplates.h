#pragma once

// Registers the object templates of the floating numbers on the current runtime:
// "Prefabs/PrefabDamageText", "Prefabs/PrefabGoldText", "Prefabs/PrefabMedalDropText",
// "Prefabs/PrefabSkillText", "Prefabs/PrefabFloatingText" and "Prefabs/PrefabNumberIcon".
void registerFloatingNumberTemplates();
