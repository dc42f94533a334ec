#include "core/DisableOnPlay.h"
#include "platform/SceneObject.h"

void DisableOnPlay::onStart() {
    gameObject()->setActive(false);
}
