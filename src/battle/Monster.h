#pragma once
#include <string>
#include <vector>

#include "core/double_vintrel.h"
#include "data/PlayerDatabase.h"

class Engine;

// One entry of a location's roster: the name's text key and the sprite path.
class ClassMonster {
  public:
    std::string nama;
    std::string spriteName;
    ClassMonster(std::string nama_, std::string spriteName_)
        : nama(std::move(nama_)), spriteName(std::move(spriteName_)) {}
};

// The monster being fought; filled anew at every spawn. Never saved.
class Monster {
  public:
    double_vintrel HP;
    double_vintrel MaxHP;
    bool isBoss = false;
    bool isTreasureChest = false;
    std::string nama;
    std::string SpriteName;

    // Fills the record for a new spawn at the record's stage and mini-stage.
    void ctr(Engine& engine);

    // The ordinary monsters of a location, in pick order; empty for a value outside the locations.
    static const std::vector<ClassMonster>& GetMonsterList(PlayerDatabase::enumLocation location);
    // The two big bosses of a location, for bosses of stages 5, 10, 15 ...
    static const std::vector<ClassMonster>& GetBigBossList(PlayerDatabase::enumLocation location);
    // Every picture a monster of any location can wear, the treasure chest's among them.
    static std::vector<std::string> EverySpriteName();
};
