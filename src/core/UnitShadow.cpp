#include "core/UnitShadow.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"

void UnitShadow::onUpdate() {
    const platform::SpriteRenderer* figure = SpriteReference.get();
    // A figure showing nothing has no sprite name to follow: the shadow keeps its last picture.
    if (!figure || !figure->sprite) return;
    if (figure->sprite->name == thisSpriteName) return;
    thisSpriteName = figure->sprite->name;
    if (auto* own = getComponent<platform::SpriteRenderer>()) own->sprite = figure->sprite;
}
