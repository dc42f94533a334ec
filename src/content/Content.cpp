/*
 * Hooks the placeholder assets, the game scene's builder and the groups of object templates into
 * the platform, one call per group. A new group of templates needs its own call here, or its paths
 * stay unknown to the runtime.
 */
#include "content/Content.h"

#include "content/FloatingNumberTemplates.h"
#include "content/ParticleTemplates.h"
#include "content/PlaceholderAssets.h"
#include "content/gamescene/SceneEquipment.h"
#include "content/gamescene/SceneGame.h"
#include "content/gamescene/SceneMedal.h"
#include "content/gamescene/ScenePopups.h"
#include "content/gamescene/SceneShopAchievement.h"
#include "content/gamescene/SceneGuardian.h"
#include "platform/Scene.h"

void registerContent() {
    PlaceholderAssets::install();
    // The game scene; its objects are added in its builder as the game grows.
    platform::registerScene("Scenes/SceneGame", buildSceneGame);
    registerFloatingNumberTemplates();
    registerParticleTemplates();
    registerPopupTemplates();
    registerEquipmentTemplates();
    registerMedalTemplates();
    registerAchievementTemplates();
    registerGuardianTemplates();
}
