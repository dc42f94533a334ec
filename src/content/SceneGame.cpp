#include "content/SceneGame.h"

#include "battle/BossManager.h"
#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"

void buildSceneGame() {
    // The root, with the black overlay it fades in before a scene change. A reload of this scene makes
    // a second root, which removes itself at once.
    platform::SceneObject* root = platform::createObject("BossManager");
    platform::SceneObject* overlay = platform::createObject("BlackScreen", root);
    overlay->layer = "BlackSceneTransition";
    overlay->addComponent<platform::RectTransform>()->size = {540, 960};
    auto* image = overlay->addComponent<platform::Image>();
    image->color = platform::Color(0, 0, 0, 0);
    image->raycastTarget = false;
    root->addComponent<BossManager>();
}
