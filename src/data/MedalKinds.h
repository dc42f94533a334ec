/*
 * Keeps the medal kinds in one macro table and generates code from it. Each use passes its own row
 * macro: here TESSARINE_MEDAL_CLASS turns the rows into classes, and the table behind
 * medalKindTable and Medal::kindOf turns the same rows into name pairs. A row added or renamed
 * therefore changes the class, the span and the name lookup together. The saved name is the link
 * between a stored medal and its kind, so it has to be unique, and changing one leaves medals
 * saved under the old name resolving to "Medal".
 */
#pragma once
#include <span>
#include <string_view>
#include "data/Medal.h"

// The 24 medal kinds, one row each: class name (what the cloud snapshot records and what a medal
// carries in `kindName`), the name shown and saved, the set, the active skill in slot 0, the set's
// instinct in slot 1, two passives and the sprite. A kind is a class of its own only so that the
// game can name it (`MedalEventPig()`); it adds nothing to `Medal`.
// clang-format off
#define TESSARINE_MEDAL_KINDS(KIND)                                                                                                                  \
    KIND(MedalBear,      "Bear Medal",          Gigantic,  HugeImpact,      HunterInstinct, SecondHand,     WeakSpot,       "medal/medal_bear")      \
    KIND(MedalBunny,     "Bunny Medal",         Herbivore, EasterEgg,       BasicInstinct,  Impatient,      RichieRich,     "medal/medal_bunny")     \
    KIND(MedalCat,       "Cat Medal",           HomePet,   RapidAttack,     BasicInstinct,  RichieRich,     FastReflex,     "medal/medal_cat")       \
    KIND(MedalChicken,   "Chicken Medal",       Livestock, EnhancedWeapons, FarmInstinct,   HighHeat,       Fortune,        "medal/medal_chicken")   \
    KIND(MedalCow,       "Cow Medal",           Livestock, DoubleSalary,    FarmInstinct,   FastCheck,      LongLifespan,   "medal/medal_cow")       \
    KIND(MedalCrocodile, "Crocodile Medal",     Predator,  PowerSurge,      HunterInstinct, MonsterKiller,  LongLifespan,   "medal/medal_crocodile") \
    KIND(MedalDalmatian, "Dalmatian Medal",     HomePet,   LoudBark,        BasicInstinct,  HomeAlone,      FastForward,    "medal/medal_dalmatian") \
    KIND(MedalDog,       "Dog Medal",           HomePet,   HeavyHit,        BasicInstinct,  BossKiller,     LuckySeven,     "medal/medal_dog")       \
    KIND(MedalEagle,     "Eagle Medal",         Predator,  EagleEye,        HunterInstinct, DisasterSix,    Constitution,   "medal/medal_eagle")     \
    KIND(MedalElephant,  "Elephant Medal",      Gigantic,  Stomp,           HunterInstinct, MonsterKiller,  LongLifespan,   "medal/medal_elephant")  \
    KIND(MedalEventPig,  "Year 2019 Pig Medal", Livestock, HappyNewYear,    EventInstinct,  Negotiation,    LuckyPoint,     "medal/medal_eventpig")  \
    KIND(MedalGiraffe,   "Giraffe Medal",       Gigantic,  StealGold,       HunterInstinct, Constitution,   OfflineCable,   "medal/medal_giraffe")   \
    KIND(MedalHamster,   "Hamster Medal",       HomePet,   Automatron,      BasicInstinct,  LowMaintenance, Fortune,        "medal/medal_hamster")   \
    KIND(MedalHorse,     "Horse Medal",         Herbivore, Gallop,          BasicInstinct,  Impatient,      Constitution,   "medal/medal_horse")     \
    KIND(MedalLion,      "Lion Medal",          Predator,  Roar,            HunterInstinct, FastReflex,     WeakSpot,       "medal/medal_lion")      \
    KIND(MedalPanda,     "Panda Medal",         Herbivore, BigPunch,        BasicInstinct,  LowMaintenance, Babysitter,     "medal/medal_panda")     \
    KIND(MedalParrot,    "Parrot Medal",        HomePet,   Mimicry,         BasicInstinct,  Tracking,       TreasureHunter, "medal/medal_parrot")    \
    KIND(MedalPig,       "Pig Medal",           Livestock, Smelting,        FarmInstinct,   Weaponry,       OfflineCable,   "medal/medal_pig")       \
    KIND(MedalSheep,     "Sheep Medal",         Livestock, CheatDay,        FarmInstinct,   Poultry,        Impatient,      "medal/medal_sheep")     \
    KIND(MedalTortoise,  "Tortoise Medal",      Herbivore, MidasTouch,      BasicInstinct,  Fortune,        LongLifespan,   "medal/medal_tortoise")  \
    KIND(MedalWhale,     "Whale Medal",         Gigantic,  ChestCaller,     HunterInstinct, RichieRich,     TreasureHunter, "medal/medal_whale")     \
    KIND(MedalWolf,      "Wolf Medal",          Predator,  Bite,            HunterInstinct, FirstStrike,    BossKiller,     "medal/medal_wolf")      \
    KIND(MedalYangFish,  "Yang Fish Medal",     Harmony,   Sunshine,        LifeInstinct,   Prosperity,     Negotiation,    "medal/medal_yangfish")  \
    KIND(MedalYinFish,   "Yin Fish Medal",      Harmony,   FullMoon,        DeathInstinct,  Suffer,         SecondHand,     "medal/medal_yinfish")
// clang-format on

#define TESSARINE_MEDAL_CLASS(cls, name, set, active, instinct, passive1, passive2, image)                     \
    class cls : public Medal {                                                                                   \
      public:                                                                                                    \
        cls() {                                                                                                  \
            setKind(name, set, Skill::active, Skill::instinct, Skill::passive1, Skill::passive2, image);         \
        }                                                                                                        \
    };
// Each row expands to a whole class, closing semicolon included, so none follows here. The row for
// MedalCow becomes a class whose constructor calls setKind("Cow Medal", Livestock,
// Skill::DoubleSalary, Skill::FarmInstinct, Skill::FastCheck, Skill::LongLifespan,
// "medal/medal_cow"). The skill columns get their Skill:: prefix from the macro, while the set
// column stays bare and resolves because the constructor sits inside a class derived from Medal.
// Columns are matched by position, so two skills swapped in a row still compile but land in each
// other's slots.
TESSARINE_MEDAL_KINDS(TESSARINE_MEDAL_CLASS)
#undef TESSARINE_MEDAL_CLASS

struct MedalKindName {
    // The row macro makes this text from the class identifier itself, so it cannot drift from the
    // class name. Medal::kindOf returns its data() as a C string, which works only because the
    // view covers a whole string literal with its ending zero; a view of part of a longer text
    // would run on.
    std::string_view className;
    // The key that Medal::kindOf compares with a medal's own `nama`. It views a string literal, so
    // entries stay valid for the whole run and can be copied freely.
    std::string_view nama;
};

// Every kind's class name and saved name, in the order of the table.
std::span<const MedalKindName> medalKindTable();
