#pragma once
#include <array>
#include <cstdint>
#include <string>
#include "core/double_vintrel.h"
#include "data/NoneMarks.h"
#include "data/Skill.h"

class PlayerDatabase;

// An animal medal of the squad. The 24 kinds derive from it and only fill the record in their
// constructor, so a medal loaded from the save as a plain `Medal` behaves the same (known by `nama`).
class Medal {
  public:
    enum enumMedalSet : int32_t {
        HomePet = 0,
        Herbivore = 1,
        Predator = 2,
        Gigantic = 3,
        Livestock = 4,
        Mythical = 5,
        Harmony = 6,
        SpesialEvent = 7,
    };
    static constexpr int32_t MedalSetCount = 8;
    static constexpr int32_t SkillSlotCount = 10;

    // Saved members in declaration order; `cost` and `levelupOption3` are not saved.
    std::string nama;
    int32_t level = 0;
    int32_t stack = 1;
    double_vintrel attack;

  protected:
    double_vintrel cost;

  public:
    double_vintrel baseCost;
    enumMedalSet medalSet = HomePet;
    int32_t skillPointAvailable = 0;
    std::string imageName;
    int32_t popupSkillSelected = 0;
    std::array<Skill, SkillSlotCount> medalSkill{};
    std::array<std::string, SkillSlotCount> skillImageName{};

  private:
    int32_t levelupOption3 = 0;

  public:
    int32_t baseLevel = 0;
    float stackDamageBonus = 0.0f;
    NoneMarks noneMarks; // where the cloud copy held none (see NoneMarks)

    // The kind's class name ("MedalBear", or "Medal" for a plain one); "" when not known, as after the
    // JSON load, which keeps no kind (then `nama` tells). Not a field of the record: a medal kept by
    // value in a list still knows its kind, which the cloud snapshot records.
    std::string kindName;
    // The kind's class name for a medal's `nama`; "Medal" for none of the 24.
    static const char* kindOf(const std::string& nama);

    // One copy, ten empty skill slots, everything else zero or empty.
    Medal() = default;
    virtual ~Medal() = default;
    Medal(const Medal&) = default;
    Medal& operator=(const Medal&) = default;
    Medal(Medal&&) = default;
    Medal& operator=(Medal&&) = default;

    // Attack at internal level `whatlevel`, with every bonus the record gives.
    double_vintrel getAttackAtLevel(PlayerDatabase& pdb, int32_t whatlevel);
    double_vintrel getAttack(PlayerDatabase& pdb);
    // Attack gained by the next level-up step of the current mode; in mode 2 it reads the count
    // stored by the last `getCostUpgrade`.
    double_vintrel getAttackNextLevelWithBonus(PlayerDatabase& pdb);

    int32_t getLevelDisplay(int32_t whatlevel) const;
    int32_t getLevelDisplay() const;

    // The first non-empty slot of that type, or nullptr.
    Skill* getSkill(Skill::SkillType what);
    const Skill* getSkill(Skill::SkillType what) const;

    float getDamageStackMultiplier() const;

    // Gold to go from internal level `whatlevel` to the next.
    double_vintrel getLevelUPcost(int32_t whatlevel, PlayerDatabase& temppdb);
    // Gold of the next level-up step of the current mode; in mode 2 it also decides how many levels
    // that step grants.
    double_vintrel getCostUpgrade(PlayerDatabase& pdb);

    int32_t LevelUP(PlayerDatabase& pdb);
    // One step of mode `choices`; returns the skill points (displayed levels) gained.
    int32_t LevelUP(int32_t choices);

    // Cooldown in seconds the active skill gets when used; no lower bound.
    float getSkillActiveMaxCooldown(PlayerDatabase& pdb);

    // The rebirth reset.
    void ResetMedal();
    // Refreshes the table constants of every non-empty skill slot.
    void CallForUpdateGame();

  protected:
    // Fills the record of one kind: name, set, the active skill in slot 0, the set's instinct in
    // slot 1, two passives, the sprite; attack and cost at their defaults.
    void setKind(const char* name, enumMedalSet set, Skill::SkillType active, Skill::SkillType instinct,
                 Skill::SkillType passive1, Skill::SkillType passive2, const char* image);

  private:
    friend class CloudSaveManager; // the cloud snapshot keeps every field

    // A skill point and one side-job step.
    void gainPoint();
    // The single-precision cost discount from the medal's own skill, the squad and the guardians.
    float getCostDiscount(PlayerDatabase& pdb) const;
    double_vintrel getLevelUPcostWithDiscount(int32_t whatlevel, float discount) const;
};
