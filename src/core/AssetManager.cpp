#include "core/AssetManager.h"

#include "core/Misc.h"
#include "platform/Sprite.h"

platform::Ref<AssetManager> AssetManager::sharedAssetManager;

void AssetManager::onCreate() {
    sharedAssetManager = platform::Ref<AssetManager>(this);
}

void AssetManager::onEnable() {
    if (!sharedAssetManager) sharedAssetManager = platform::Ref<AssetManager>(this);
}

platform::Sprite* AssetManager::GetSprite(const std::string& path) {
    AssetManager* self = sharedAssetManager.get();
    if (!self) return Misc::GetSprite(path);
    const size_t n = self->ArrayNamaSprite.size();
    for (size_t i = 0; i < n; ++i)
        if (self->ArraySprite[i] && self->ArrayNamaSprite[i] == path) return self->ArraySprite[i];
    platform::Sprite* sprite = Misc::GetSprite(path);
    if (sprite) {
        sprite->name = path;
        self->ArraySprite.push_back(sprite);
        self->ArrayNamaSprite.push_back(path);
    }
    return sprite;
}
