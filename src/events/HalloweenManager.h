#pragma once
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Ref.h"

class Engine;
class PlayerDatabase;
namespace platform {
class SceneObject;
}

// From 20 October to 20 November of every year bosses from stage 50 on may drop pumpkins, candies and
// witch hats. Owns the record's `HalloweenVariables` through static accessors that do nothing while no
// manager exists.
class HalloweenManager : public platform::Component {
  public:
    static platform::Ref<HalloweenManager> sharedHalloweenManager;

    static int playerPumpkin;
    static int playerCandy;
    static int playerWitchHat;
    static int hasBuyGoldWeapon;
    static int hasBuyPurpleWeapon;
    static int hasBuyLittleWitchCostume;
    static int hasBuyDiamond;
    static int hasBuyRebirthToken;
    static int cooldownWatchVideoHalloween;
    static int hasBuyWhistle;

    platform::Ref<platform::SceneObject> ButtonHalloween;
    platform::Ref<Engine> engine;

    void onCreate() override;
    void onStart() override;

    static bool IsStillHalloween();
    static bool IsStillHalloween(const platform::DateTime& date);
    // Gives a record without its event state 20 zeros.
    static void checkHalloweenVariables();
    // One boss drop roll; true when a decoration dropped.
    bool DropHalloweenDecoration(bool canPlaySFX);
    // The drop chance in per cent at that stage; none below 50.
    static int DropChance(int stage);

    void ShowPumpkinPlus(int howMuch);
    void ShowCandyPlus(int howMuch);
    void ShowWitchHatPlus(int howMuch);

    static int getPumpkin();
    static int getCandy();
    static int getWitchHat();
    static int getHalloweenDatabase(int whatIndex);
    static void setHalloweenDatabase(int whatIndex, int whatValue);
    // The count becomes at most 999; a negative amount pays.
    static void addPumpkin(int howMuch);
    static void addCandy(int howMuch);
    static void addWitchHat(int howMuch);

  private:
    static PlayerDatabase* record();
    static void add(int slot, int howMuch);
    void showIcon(const char* picture);
};
