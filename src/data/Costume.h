#pragma once
#include <cstdint>
#include <string>

#include "data/NoneMarks.h"

// One of the heroine's costumes: its icon, the prefix of her animation sprites and its texts.
class Costume {
  public:
    enum class enumCostumeName : int32_t {
        PinkVessa,
        Beater,
        BlueJacket,
        LastGirlsUniform,
        YamabukiUniform,
        PinkySoldier,
        RedCell,
        LittleWitch,
        RedSanta,
        SnowWinter,
        SmallNinja,
        LuckyFighter,
    };

    std::string nama;
    std::string SpriteName;
    std::string heroSpriteName;
    std::string desc;
    NoneMarks noneMarks; // where the cloud copy held none (see NoneMarks)

    // An empty costume; an empty `nama` means no costume.
    Costume() = default;
    // Fills this costume from the table; outside it only the kind is set.
    void ctr(enumCostumeName what);

  private:
    // Not written to the save file, so a loaded costume reads as the first kind.
    enumCostumeName costumeName = enumCostumeName::PinkVessa;
    friend class CloudSaveManager; // the cloud snapshot keeps every field
};
