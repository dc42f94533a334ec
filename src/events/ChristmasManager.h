#pragma once
#include <array>
#include <string>
#include <vector>

#include "managers/ClickableGenericButton.h"
#include "platform/DateTime.h"
#include "platform/Ref.h"

class Engine;
class PrefabRewardChristmasEvent;
class PrefabToysChristmasEvent;
namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

// The December toy workshop: productions of 2 to 12 real hours reveal random toys out of 36 kinds, and
// distinct toys unlock twelve reward tiers. The whole state is the record's `ChristmasVariables`, a
// comma-joined string of 70 integers, held here as an array while the scene runs.
class ChristmasManager : public ClickableGenericButton {
  public:
    using Obj = platform::Ref<platform::SceneObject>;
    using TextRef = platform::Ref<platform::Text>;
    static constexpr int slotCount = 70;
    static constexpr int toyKinds = 36;
    static constexpr int tierCount = 12;
    using Variables = std::array<int, slotCount>;

    static platform::Ref<ChristmasManager> sharedChristmasManager;

    Obj ButtonChristmasEvent, PopupChristmasEvent;
    TextRef TextTitleChristmasEvent, TextProduceToys, TextCheckReward;
    Obj HolderProduce;
    std::vector<TextRef> TextTimeProduce, TextToyProduce; // four each, filled in the scene
    Obj HolderProcess;
    TextRef TextProducing;
    platform::Ref<platform::Image> producing_bar;
    TextRef TextTimeProcess;
    Obj HolderRewardToy;
    std::vector<platform::Ref<PrefabToysChristmasEvent>> arrayRewardToys;

  private:
    bool isShowingRewardToy = false;

  public:
    Obj PopupCheckReward;
    Obj ProgressUnlockBar;
    TextRef TextUnlockedReward;
    std::vector<platform::Ref<PrefabRewardChristmasEvent>> arrayPrefabRewardChristmasEvent;
    platform::Ref<Engine> engine;
    Variables ChristmasVariables{};

  private:
    static constexpr int ProducingTimeStart = 40;
    static constexpr int ProducingLongTime = 41;
    static constexpr int ClaimRewardStartIndex = 50;

  public:
    std::vector<platform::Ref<PrefabToysChristmasEvent>> arrayPrefabToysChristmasEvent; // cell i - 1: toy i

  private:
    int counterLoop = 0;

  public:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    // The window is the local dates 10 to 24 December 2018.
    static bool IsStillChristmas();
    static bool IsStillChristmas(const platform::DateTime& date);
    void ButtonClick(const std::string& what) override;

    void ShowChristmasEvent();
    void hideChristmastEvent();
    void StartProduceToys(int howManyHour);
    void showRewardToy();
    void RefreshHolderProduceProcess();
    void RefreshPrefabToys();
    int HowManyHasUnlocked() const;
    void LoadVariable();
    void SaveVariable();
    int GetHasClaimReward(int whatIndex) const;
    void SetHasClaimReward(int whatIndex);
    // A revealed toy of that kind is counted now and its collection cell lights.
    void CountToy(int kind);
    bool isRevealing() const { return isShowingRewardToy; }

    // The state string read into 70 slots: parts beyond 70 are ignored, and a part that is not a decimal
    // int reads as 0 (`damaged` then tells which part first was).
    static Variables ParseVariables(const std::string& text, int* damagedPart = nullptr);
    static std::string JoinVariables(const Variables& slots);
    // Toys revealed by a production of that many minutes.
    static int RevealCount(int lengthMinutes);
    // The time left as "HH : MM", for example "03 : 07" or "12 : 00".
    static std::string RemainingText(int minutes);
    // Progress of the running production at minute `now`, in [0, 1]; 0 while idle.
    float Progress(int now) const;

  private:
    void openTierPanel();
    void collect();
};
