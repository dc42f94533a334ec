#pragma once
#include <string>

#include "managers/ClickableGenericButton.h"
#include "platform/DateTime.h"
#include "platform/Ref.h"

class Engine;
namespace platform {
class SceneObject;
}

// From 28 to 31 January 2019 the battle shows hanging ornaments that swing back while the heroine
// dashes and lanterns that light when tapped, and bosses of every fifth stage from 200 on may give the
// event medal. Keeps no state in the record.
class LunarNewYearManager : public ClickableGenericButton {
  public:
    using Obj = platform::Ref<platform::SceneObject>;
    static platform::Ref<LunarNewYearManager> sharedLunarNewYearManager;

    platform::Ref<Engine> engine;
    Obj HolderLunarDecoration;
    Obj LunarDecoration_1, LunarDecoration_2;

  private:
    bool rotateState = false;

  public:
    void onCreate() override;
    void onStart() override;
    void ButtonClick(const std::string&) override {}

    static bool IsStillLunarNewYear();
    static bool IsStillLunarNewYear(const platform::DateTime& date);
    // A dash started (true) or ended (false): the ornaments swing back once, and return at its end.
    void ChangeDashState(bool what);
    bool canPlayerGetEventPigMedal();
    // The event medal's chance in per mille at that stage; none below 200.
    static int PigMedalChance(int stage);
    bool isSwungBack() const { return rotateState; }
};
