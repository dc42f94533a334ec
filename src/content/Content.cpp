#include "content/Content.h"

#include "content/FloatingNumberTemplates.h"
#include "platform/Scene.h"

void registerContent() {
    // The game scene; its objects are added here as the game grows.
    platform::registerScene("Scenes/SceneGame", [] {});
    registerFloatingNumberTemplates();
}
