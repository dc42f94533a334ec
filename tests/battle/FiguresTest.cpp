/*
 * Checks the parts of a battle one at a time on a booted game: how monsters are drawn up, the
 * heroine's animation frames, sound, particles and the bonus cat. Monster tests write stage,
 * mini-stage and location into pdb and then call ctr, which reads them together with the engine's
 * skill flags. Random results are handled by a chosen seed, by a chance asserted to be 0, or by
 * checking a range. The sound and particle tests count on sources and effects left by their
 * earlier calls, so those steps cannot change places.
 */
#include <algorithm>
#include <string>

#include "battle/BattleFixture.h"
#include "battle/ClickableCat.h"
#include "battle/Monster.h"
#include "managers/ParticleManager.h"
#include "data/MedalKinds.h"
#include "managers/SoundManager.h"
#include "platform/AudioSource.h"
#include "platform/ParticleSystem.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"

namespace {

bool inList(const std::vector<ClassMonster>& list, const std::string& name) {
    // Names are compared because ctr fills a monster of its own, not a pointer into the roster.
    return std::any_of(list.begin(), list.end(), [&](const ClassMonster& m) { return m.nama == name; });
}

} // namespace

TEST_F(BattleFixture, RostersPickBigBossesOnlyOnEveryFifthStage) {
    boot();
    using Loc = PlayerDatabase::enumLocation;
    EXPECT_EQ(Monster::GetMonsterList(Loc::Forest).size(), 8u);
    EXPECT_EQ(Monster::GetMonsterList(Loc::Plain).size(), 7u);
    EXPECT_EQ(Monster::GetMonsterList(Loc::ColdLand).size(), 7u);
    EXPECT_EQ(Monster::GetBigBossList(Loc::City).size(), 2u);
    // Mini-stage 10 makes a boss, and a stage divisible by 5 makes it a big boss: 10 and 15 draw
    // from the big boss list, while stage 7 draws its boss from the ordinary one. isBoss is true
    // for both kinds, so the roster is what tells them apart.
    struct Case {
        int stage, mini;
        Loc location;
        bool boss, bigBoss;
    } cases[] = {
        {10, 10, Loc::Forest, true, true},
        {7, 10, Loc::Forest, true, false},
        {15, 10, Loc::City, true, true},
        {3, 4, Loc::OldTemple, false, false},
    };
    for (const Case& c : cases) {
        pdb->playerCurrentStage = c.stage;
        pdb->playerCurrentMiniStage = c.mini;
        pdb->playerLocation = c.location;
        Monster m;
        m.ctr(*engine);
        EXPECT_EQ(m.isBoss, c.boss);
        const auto& list =
            c.bigBoss ? Monster::GetBigBossList(c.location) : Monster::GetMonsterList(c.location);
        // A treasure chest may stand in for a roster monster, so it is accepted as well.
        EXPECT_TRUE(inList(list, m.nama) || m.isTreasureChest) << m.nama << " at stage " << c.stage;
        EXPECT_TRUE(!(m.HP < m.MaxHP) && !(m.HP > m.MaxHP));
    }
    Monster goblin;
    // EndLocation marks the end of the list of locations, yet ctr must still produce a usable
    // monster for it. Mini-stage 1 keeps bosses out of the picture.
    pdb->playerLocation = Loc::EndLocation;
    pdb->playerCurrentMiniStage = 1;
    goblin.ctr(*engine);
    EXPECT_EQ(goblin.nama, "Goblin");
}

TEST_F(BattleFixture, ChestCallerMakesTheNextOrdinaryMonsterAChest) {
    boot();
    // With a chance of 0 only the skill flag can produce a chest.
    ASSERT_EQ(pdb->getTreasureChestChance(), 0);
    engine->skillChestCaller = true;
    pdb->playerCurrentMiniStage = 10;
    Monster boss;
    boss.ctr(*engine);
    EXPECT_FALSE(boss.isTreasureChest);
    EXPECT_TRUE(engine->skillChestCaller) << "a boss spawn leaves the flag set";
    pdb->playerCurrentMiniStage = 3;
    Monster chest;
    chest.ctr(*engine);
    EXPECT_TRUE(chest.isTreasureChest);
    EXPECT_EQ(chest.SpriteName, "enemy/Treasure_Chest");
    // The chest uses the flag up, so a single call of the skill gives a single chest.
    EXPECT_FALSE(engine->skillChestCaller);
}

TEST_F(BattleFixture, SufferLowersOrdinaryMonstersOnlyAndTheBarStartsBelowFull) {
    boot([](PlayerDatabase& r) {
        MedalYinFish fish;
        fish.medalSkill[2].skillLevel = 10;
        r.ArrayMedal.push_back(fish);
    });
    const float suffer = pdb->getSkillNumberAccumulative(Skill::Suffer);
    // Without a value above 0 the ratio below would be 1, and the test would pass without any
    // lowering.
    ASSERT_GT(suffer, 0.0f);
    pdb->playerCurrentMiniStage = 3;
    const double_vintrel full = pdb->getEnemyHP();
    Monster plain;
    plain.ctr(*engine);
    // Suffer is a percentage: a value of 5 would leave 0.95 of the full hit points.
    EXPECT_NEAR(static_cast<double>(plain.HP / full), 1.0 - suffer / 100.0, 1e-6);
    EXPECT_TRUE(!(plain.MaxHP < plain.HP) && !(plain.MaxHP > plain.HP)) << "HP and MaxHP alike";
    pdb->playerCurrentMiniStage = 10;
    Monster boss;
    boss.ctr(*engine);
    EXPECT_FALSE(boss.HP < pdb->getEnemyHP()) << "bosses keep their full hit points";

    // The bar measures against the mini-stage's full hit points, so it starts below full.
    pdb->playerCurrentMiniStage = 3;
    ASSERT_TRUE(runUntil([&] { return selected() != nullptr && !selected()->thisMonster.isTreasureChest; }));
    engine->RefreshBarHP();
    // Measured against the monster's own MaxHP the bar would be exactly full, because Suffer
    // lowers both figures alike.
    EXPECT_LT(engine->BarHP->localScale().x, 1.0f);
}

TEST_F(BattleFixture, AnAttackRestartsAtFrameOneAndHitsOnTheNextFrame) {
    boot({}, false);
    ASSERT_TRUE(runUntil([&] { return fighting(); }));
    HeroPrefab* hero = engine->Hero.get();
    g->step(); // the first attack starts
    g->step(3);
    ASSERT_EQ(hero->getAnimationState(), HeroPrefab::Attack);
    const int hits = pdb->achievementBeatEnemies;
    // With 0.2 hit points left, the next hit kills, so it shows as one more beaten enemy.
    selected()->thisMonster.HP = double_vintrel(0.2);
    // The attack is already a few frames in. Asking for the same state again must go back to frame
    // 0 instead of being ignored.
    hero->ChangeAnimation(HeroPrefab::Attack);
    EXPECT_EQ(hero->getFrameAnimation(), 0);
    g->step();
    EXPECT_EQ(hero->getFrameAnimation(), 1);
    EXPECT_EQ(pdb->achievementBeatEnemies, hits + 1) << "the hit came on the next frame";
}

TEST_F(BattleFixture, ARollOfFiftyPicksTheSwordAttack) {
    boot();
    for (int wanted : {50, 51}) {
        uint64_t seed = 1;
        // Searches for a seed whose first draw from this range is the wanted number. Seeding the
        // shared generator with it fixes the heroine's next roll, provided nothing else draws in
        // between.
        while (platform::RandomGenerator(seed).range(0, 100) != wanted)
            ++seed;
        platform::Random::initState(seed);
        engine->Hero->ChangeAnimation(HeroPrefab::Attack);
        // 50 still belongs to the first variation and 51 is the first roll of the second.
        EXPECT_EQ(engine->Hero->getAttackAnimationVariation(), wanted <= 50 ? 1 : 2);
    }
}

TEST_F(BattleFixture, TheRunningAnimationStandsStillWhileTheBattleIsStopped) {
    boot();
    ASSERT_TRUE(runUntil([&] { return running(); }));
    engine->SetIsPlaying(false, "test");
    HeroPrefab* hero = engine->Hero.get();
    const int frame = hero->getFrameAnimation();
    g->runSeconds(1.0);
    EXPECT_EQ(hero->getFrameAnimation(), frame);
    engine->SetIsPlaying(true, "test");
    g->runSeconds(0.3);
    EXPECT_NE(hero->getFrameAnimation(), frame);
}

TEST_F(BattleFixture, SoundNamesShareOneClipAndNineEffectsAtATimePlay) {
    boot();
    SoundManager* sounds = SoundManager::sharedSoundManager.get();
    ASSERT_NE(sounds, nullptr);
    const size_t cached = sounds->arrayAudioFileString.size();
    SoundManager::playAudio("sfxClick");
    // The short name and the one with its folder lead to the same cached clip, so two calls add
    // one entry.
    SoundManager::playAudio("SFX/sfxClick");
    EXPECT_EQ(sounds->arrayAudioFileString.size(), cached + 1);
    // Stopping every source frees them, so the ten calls below start from none in use and the
    // tenth finds no room.
    for (auto* source : sounds->arrayAudioSource)
        source->stop();
    int played = 0;
    for (int i = 0; i < 10; ++i)
        if (SoundManager::playAudio("sfxClick")) ++played;
    EXPECT_EQ(played, 9);
    pdb->optionSFX = false;
    // The sources are freed again so that the null result can only come from the switched-off
    // option.
    for (auto* source : sounds->arrayAudioSource)
        source->stop();
    EXPECT_EQ(SoundManager::playAudio("sfxClick"), nullptr);
    pdb->optionMusic = false;
    platform::AudioSource* music = SoundManager::playMusic("bgm_battle");
    ASSERT_NE(music, nullptr);
    // Music that is switched off still plays, at volume 0. Raising the volume makes it heard
    // without starting the clip again.
    EXPECT_EQ(music->volume(), 0.0f);
    SoundManager::setMusicVolume(0.6f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->volume(), 0.6f);
}

TEST_F(BattleFixture, ParticlesAreReusedOnceFinished) {
    boot();
    platform::ParticleSystem* first = ParticleManager::Create("ParticleUpgrade", 1.0f, 1.0f);
    platform::ParticleSystem* second = ParticleManager::Create("ParticleUpgrade", 2.0f, 1.0f);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second) << "still playing: a new one";
    // After 2 s both effects have ended, and the older one is handed out first.
    g->runSeconds(2.0);
    EXPECT_EQ(ParticleManager::Create("ParticleUpgrade", 0.0f, 0.0f), first);
    EXPECT_FLOAT_EQ(first->gameObject()->worldPosition().x, 1.0f) << "at (0, 0) it stays where it was";
    pdb->optionParticle = false;
    EXPECT_EQ(ParticleManager::Create("ParticleUpgrade", 1.0f, 1.0f), nullptr);
    // The last argument overrides the player's option, but it cannot make an effect out of an
    // unknown name, as the next line shows.
    EXPECT_NE(ParticleManager::Create("ParticleUpgrade", 1.0f, 1.0f, true), nullptr);
    EXPECT_EQ(ParticleManager::Create("ParticleNoSuchThing", 1.0f, 1.0f, true), nullptr);
}

TEST_F(BattleFixture, TheBonusCatShowsFromStage36AndPaysTenToNineteenMonsters) {
    boot();
    g->runSeconds(0.7);
    ClickableCat* cat = g->find("ClickableCat")->getComponent<ClickableCat>();
    ASSERT_NE(cat, nullptr);
    pdb->playerCurrentStage = 20;
    cat->TimerShow();
    // x = 999 is where the cat is parked while hidden.
    EXPECT_EQ(cat->gameObject()->localPosition().x, 999.0f) << "below stage 36 it only re-arms";

    pdb->playerCurrentStage = 40;
    // pdb keeps the enemy hit points as a stored figure, so they must be renewed after the stage
    // is changed by hand. The expected gold below is worked out from them.
    pdb->CalculateEnemyHP();
    cat->TimerShow();
    const platform::Vec3 at = cat->gameObject()->localPosition();
    EXPECT_GE(at.x, -2.1f);
    EXPECT_LE(at.x, 2.1f);
    EXPECT_GE(at.y, 1.5f);
    EXPECT_LE(at.y, 2.9f);

    ASSERT_EQ(pdb->getFortunaChance(), 0);
    const double_vintrel one = Tuning::getFormulaGoldFromHP(pdb->enemyHP, false) * pdb->getMonsterGoldPlus();
    const double_vintrel before = pdb->playerGold;
    cat->onTap();
    // Dividing the gain by the gold of one monster gives the number of monsters paid for, 10 to
    // 19. The margin of 0.01 allows for rounding in large sums.
    const double paid = static_cast<double>((pdb->playerGold - before) / one);
    EXPECT_GE(paid, 9.99);
    EXPECT_LE(paid, 19.01);
    EXPECT_EQ(cat->gameObject()->localPosition().x, 999.0f) << "a tap hides it and arms the next one";
}
