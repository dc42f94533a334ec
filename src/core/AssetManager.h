#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace platform {
class Sprite;
}

// The sprite cache of the whole game: every picture asked for by resource path is loaded once and
// reused. Lives on the persistent root.
class AssetManager : public platform::Component {
  public:
    static platform::Ref<AssetManager> sharedAssetManager;

    // Parallel lists: entry i of ArrayNamaSprite is the path of entry i of ArraySprite. They only grow.
    std::vector<platform::Sprite*> ArraySprite;
    std::vector<std::string> ArrayNamaSprite;

    void onCreate() override;
    void onEnable() override;

    // The sprite at `path`, cached; none when there is no such sprite (logged, not cached).
    static platform::Sprite* GetSprite(const std::string& path);
};
