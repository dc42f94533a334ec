#pragma once
#include <string>

#include "managers/ClickableGenericButton.h"
#include "data/Achievement.h"
#include "platform/Ref.h"

class Engine;
namespace platform {
class Image;
}

// One tile of the achievement tab: the achievement's picture, grey until it is cleared. A tap opens its
// details.
class PrefabAchievement : public ClickableGenericButton {
  public:
    platform::Ref<Engine> engine;

  private:
    platform::Ref<platform::Image> thisImage;

  public:
    Achievement::enumAchievement typeAchievement = Achievement::enumAchievement::levelup_1;

  private:
    Achievement* thisAchievement = nullptr;
    bool lookedUp = false; // a kind the record lacks is looked up (and logged) once

  public:
    // Binds the tile to its achievement and joins the controller's list of tiles.
    void Ctr();
    // White when cleared, a dimmed grey otherwise (also when the record holds no such achievement).
    void RefreshImage();
    void ButtonClick(const std::string& what) override;
    Achievement* getAchievement() const { return thisAchievement; }
};
