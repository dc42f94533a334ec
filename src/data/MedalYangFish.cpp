/*
 * Fills the yang fish record; its LifeInstinct differs from the yin fish's DeathInstinct.
 */
#include "data/MedalYangFish.h"

MedalYangFish::MedalYangFish() {
    setKind("Yang Fish Medal", Harmony, Skill::Sunshine, Skill::LifeInstinct, Skill::Prosperity,
            Skill::Negotiation, "medal/medal_yangfish");
}
