#pragma once
#include <string>

#include "managers/ClickableGenericButton.h"
#include "platform/Ref.h"

class Engine;
class PlayerDatabase;
namespace platform {
class Text;
}

// The choice of crafting time: 1, 4 or 8 hours, started at once and free of charge, each with its odds
// of the four rarities one tap away.
class PopupCraftingChoice : public ClickableGenericButton {
  public:
    platform::Ref<Engine> engine;
    platform::Ref<platform::Text> TextTitle, TextInfo, TextHour1, TextHour4, TextHour8;

  private:
    bool shown = false;

  public:
    void onStart() override;
    void onUpdate() override;

    void ShowPopup();
    void HidePopup();
    void ButtonClick(const std::string& what) override;
    // Starts a crafting of 1, 4 or 8 hours, shortened by the crafting-time bonuses (at most 80 %);
    // refused while one runs, so a running crafting is never lost.
    void StartCrafting(int whatHour);

    // The crafting's length in seconds after the bonuses of the worn items and the squad.
    static int CraftingSeconds(int whatHour, const PlayerDatabase& pdb);
    // The odds text of a crafting of that length at pity counter `pity`: the bands the rarity roll
    // uses (purple, then green, then blue, the rest white), never below 0.
    static std::string OddsText(int whatHour, int pity);
};
