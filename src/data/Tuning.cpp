/*
 * Works out the balance rules that several screens share, each from its arguments alone. Set names
 * are the exception: they go through ServiceHooks, so they follow the active language.
 */
#include "data/Tuning.h"

#include <cmath>
#include <limits>

#include "data/hooks/ServiceHooks.h"

// The floor of 1 comes after the boss doubling. 300 HP pays 20, or 40 for a boss; 9 HP gives 0.6,
// which is raised to 1, while a boss with 9 HP gets 1.2 and keeps it.
double_vintrel Tuning::getFormulaGoldFromHP(double_vintrel whatNumber, bool isBoss) {
    double_vintrel gold = whatNumber / double_vintrel(15.0);
    if (isBoss) gold = gold * double_vintrel(static_cast<double>(BossGoldMultiplier));
    if (gold < double_vintrel(1.0)) return double_vintrel(1.0);
    return gold;
}

std::vector<std::string> Tuning::getMedalSet(Medal::enumMedalSet what) {
    switch (what) {
    case Medal::HomePet:
        return {"Dog Medal", "Cat Medal", "Hamster Medal", "Parrot Medal", "Dalmatian Medal"};
    case Medal::Herbivore:
        return {"Bunny Medal", "Horse Medal", "Panda Medal", "Tortoise Medal"};
    case Medal::Predator:
        return {"Lion Medal", "Eagle Medal", "Crocodile Medal", "Wolf Medal"};
    case Medal::Gigantic:
        return {"Elephant Medal", "Giraffe Medal", "Whale Medal", "Bear Medal"};
    case Medal::Livestock:
        return {"Chicken Medal", "Pig Medal", "Sheep Medal", "Cow Medal"};
    case Medal::Harmony:
        return {"Yang Fish Medal", "Yin Fish Medal"};
    case Medal::SpesialEvent:
        return {"Year 2019 Pig Medal"};
    default:
        return std::vector<std::string>(5);
    }
}

std::string Tuning::getSetName(Medal::enumMedalSet what) {
    switch (what) {
    case Medal::HomePet:
        return ServiceHooks::text("Home-Pet Set");
    case Medal::Herbivore:
        return ServiceHooks::text("Herbivore Set");
    case Medal::Predator:
        return ServiceHooks::text("Predator Set");
    case Medal::Gigantic:
        return ServiceHooks::text("Gigantic Set");
    case Medal::Livestock:
        return ServiceHooks::text("Livestock Set");
    case Medal::Mythical:
        return ServiceHooks::text("Mythical Set");
    case Medal::Harmony:
        return ServiceHooks::text("Harmony Set");
    case Medal::SpesialEvent:
        return ServiceHooks::text("Spesial Event Set");
    default:
        return "";
    }
}

// Each further medal doubles the multiplier: 2 medals give 2, 3 give 4 and 5 give 16. The test for
// a single medal comes before the one for Harmony, so one Harmony medal still gives 1 and the pair
// gives 6.
int Tuning::getSetBonusMultiplier(Medal::enumMedalSet whatSet, int howMuch) {
    if (howMuch == 1) return 1;
    if (whatSet == Medal::Harmony) return 6;
    // 2^(howMuch - 1) in single precision, truncated; clamped first, since 32 medals and more
    // would not fit an int.
    const float multiplier = std::pow(2.0f, static_cast<float>(howMuch) - 1.0f);
    // 31 medals give 2^30, which still fits; 32 give exactly this limit and return the largest
    // int.
    if (multiplier >= 2147483648.0f) return std::numeric_limits<int>::max();
    return static_cast<int>(multiplier);
}
