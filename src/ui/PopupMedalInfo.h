#pragma once
#include <string>
#include <vector>

#include "managers/ClickableGenericButton.h"
#include "platform/Ref.h"
#include "ui/MedalLink.h"

class Engine;
class Medal;
class PrefabItem;
namespace platform {
struct Color;
class Image;
class SceneObject;
class Text;
} // namespace platform

// The details of one medal: a status tab (level, attack, stack, the multipliers and the medal set)
// and a skill tab where skill points buy skill levels; below them the medal items the player holds,
// used on this medal one at a time.
class PopupMedalInfo : public ClickableGenericButton {
  public:
    using Obj = platform::Ref<platform::SceneObject>;
    using TextRef = platform::Ref<platform::Text>;

    platform::Ref<Engine> engine;
    Obj BlackScreenPopup; // this popup dims nothing behind it

  private:
    MedalLink ActiveMedal;
    int ActiveTab = 1; // 0 status, 1 skill; kept between openings

  public:
    TextRef TextNama;
    Obj ButtonClose;
    Obj ToggleStatus;
    TextRef TextStatus;
    Obj ToggleSkill;
    TextRef TextSkill;
    platform::Ref<platform::Image> ImageIcon;
    TextRef TextSkillPoint;
    Obj TabStatus;
    TextRef TextBaseStatsInfo, TextBaseStatsNumber;
    TextRef TextMedalSet;
    TextRef TextStackBonus;
    Obj TabSkill;
    platform::Ref<platform::Image> ImageActiveSkill;
    Obj SkillPassive_1, SkillPassive_2, SkillPassive_3;
    TextRef TextSkillPassive_1, TextSkillPassive_2, TextSkillPassive_3;
    TextRef TextNamaSkill, TextInfoSkill;
    Obj ButtonUpgrade;
    TextRef TextButtonUpgrade;
    Obj ImageActiveSkillSelected, ImagePassiveSkillSelected;

  private:
    bool canClick = false;
    bool thereAnotherPopup = false; // opened over another popup, which keeps the flag and the banner

  public:
    Obj HolderMedalInfo;
    Obj HolderInventory;
    TextRef TextItemDescription;
    Obj ContentScrollViewItems;

  private:
    std::vector<platform::Ref<PrefabItem>> arrayPrefabItem;

  public:
    Obj ButtonUse;
    TextRef TextUse;

  private:
    platform::Ref<PrefabItem> selectedPrefabItem;
    float lastItemUsed = 0.0f; // game time of the last item use
    bool shown = false;

  public:
    void onStart() override;
    void onUpdate() override;

    void ShowPopup(Medal& whatMedal);
    void HidePopup();
    void ButtonClick(const std::string& what) override;

    void ToggleTab(int whatTab);
    void RefreshTabStatus();
    void RefreshTabSkill();
    void SelectSkill(int whatSkill);
    // Levels one press of the skill upgrade buys, by the level-up option, within the skill's maximum.
    int getUpgradeTimes();
    bool playerHasItem();
    void RefreshItemUI();
    void useSelectedItem();
    // Selects a cell, or none.
    void SelectItem(PrefabItem* what);

    Medal* getActiveMedal() const { return ActiveMedal.get(); }
    int getActiveTab() const { return ActiveTab; }
    PrefabItem* getSelectedPrefabItem() const { return selectedPrefabItem.get(); }
    const std::vector<platform::Ref<PrefabItem>>& getArrayPrefabItem() const { return arrayPrefabItem; }
    bool getThereAnotherPopup() const { return thereAnotherPopup; }

  private:
    void particleAt(const std::string& name, platform::SceneObject* where,
                    const platform::Color* color = nullptr);
};
