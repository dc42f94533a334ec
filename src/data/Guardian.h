#pragma once
#include <cstdint>
#include <string>

#include "core/double_vintrel.h"
#include "data/NoneMarks.h"

// A summoned guardian: a level bought with rebirth tokens and an effect that grows with it.
class Guardian {
  public:
    enum class EnumGuardianType : int32_t {
        NinjaFox,
        Twice,
        Bhaal,
        Henmez,
        Plutus,
        Tenjin,
        Nergal,
        LuckyCat,
        Greedalor,
        Ares,
        Cupid,
        Artemis,
        Atlas,
        Chrono,
        Goldia,
        Valkyrie,
        Virtue,
        Grecow,
        Luna,
    };

    // The number of guardian kinds.
    static constexpr int32_t maxGuardian = 19;

    EnumGuardianType guardianType = EnumGuardianType::NinjaFox;
    int32_t level = 0;
    int32_t maxLevel = 0;
    std::string keyword;
    std::string SpriteName;
    int32_t cost_formula = 0; // 0: cost grows with the level, 1: with its square
    NoneMarks noneMarks; // where the cloud copy held none (see NoneMarks)

    // An empty record, as a save file without the member reads.
    Guardian() = default;
    // The guardian of that kind at level 1.
    explicit Guardian(EnumGuardianType type);

    std::string getGuardianName() const;
    // The effect value at `whatLevel` (0: the current level).
    float getGuardianNumber(int whatLevel) const;
    // The description at `whatLevel` (0: the current level), "-" above the highest level.
    std::string getGuardianDesc(int whatLevel) const;
    // Rebirth tokens to go from the current level to the next.
    double_vintrel getGuardianUpgradeCost() const;
    // Rebirth tokens to go from `whatLevel` to the next.
    double_vintrel getGuardianUpgradeCost(int whatLevel) const;
};
