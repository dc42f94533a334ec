#include "content/Content.h"

#include "content/FloatingNumberTemplates.h"
#include "content/SceneGame.h"
#include "platform/Scene.h"

void registerContent() {
    // The game scene; its objects are added in its builder as the game grows.
    platform::registerScene("Scenes/SceneGame", buildSceneGame);
    registerFloatingNumberTemplates();
}
