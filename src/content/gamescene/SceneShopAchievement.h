#pragma once

class Engine;
namespace platform {
class SceneObject;
}

// The achievement tab's detail popup and clear toast, and the shop's diamond rows and item shop, wired
// to the controller. The tab panels and the popup holder must be built first.
void buildShopAndAchievements(Engine* engine, platform::SceneObject* popups);

// The achievement tile template, "Prefabs/PrefabAchievement".
void registerAchievementTemplates();
