/*
 * Checks the pictures and sounds generated from nothing but an asset path: a known path must give
 * something that can be seen or heard, and an unknown one must be refused with false. The picture
 * tests pass fresh output objects to draw and look at pixels, size and pixels per unit, while the
 * sound tests look at length, peak and the music flag. No scene is booted, so the tests share no
 * state and need no order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/PlaceholderArt.h"
#include "content/PlaceholderSound.h"

namespace {

// Reads the top byte of a pixel as its alpha; exactly 128 does not count as opaque.
size_t opaquePixels(const platform::PixelImage& im) {
    size_t n = 0;
    for (uint32_t p : im.pixels)
        n += (p >> 24) > 128;
    return n;
}

} // namespace

TEST(PlaceholderArt, EveryFamilyOfTheGameResolvesToAVisiblePicture) {
    const char* paths[] = {
        "hero/hero_idle_1",
        "hero/witch_run_3",
        "hero/santa_attack_2_1",
        "hero/ggo_dash",
        "enemy/goblin_placeholder",
        "enemy/Treasure_Chest",
        "medal/medal_empty",
        "medal/medal_bear",
        "skill/placeholder",
        "skill/skill_heavyhit",
        "guardian/guardian_x",
        "costume/costume_witch",
        "items/whistle",
        "toys/toy_36",
        "equipment/refine_stone",
        "equipment/blade_3",
        "achievements/gold_12",
        "UI/tab_medal_selected",
        "UI/button_fight_boss_disabled",
        "UI/ui_gold",
        "UI/battle_level_progress_bw",
        "UI/equipment_slot_lock",
        "UI/store_costume_witch",
        "background/city",
        "background/cold_land",
    };
    for (const char* path : paths) {
        platform::PixelImage im;
        float ppu = 0;
        ASSERT_TRUE(PlaceholderArt::draw(path, im, ppu)) << path;
        EXPECT_GT(ppu, 0) << path;
        // Integer division: a picture of 64 x 64 has 4096 pixels and needs at least 410 opaque
        // ones.
        EXPECT_GT(opaquePixels(im), im.pixels.size() / 10) << path; // a shape, not an empty frame
    }
}

TEST(PlaceholderArt, PathsOutsideTheGamesPicturesAreMissing) {
    for (const char* path :
         {"", "hero", "hero/", "nothing/at_all", "hero/hero_fly_1", "hero/_idle_1x", "UI"}) {
        platform::PixelImage im;
        float ppu;
        EXPECT_FALSE(PlaceholderArt::draw(path, im, ppu)) << path;
    }
}

TEST(PlaceholderArt, PicturesAreStableAndDistinct) {
    std::set<std::vector<uint32_t>> seen;
    const char* paths[] = {"enemy/a_slime",   "enemy/b_bat",     "medal/medal_bear", "medal/medal_fox",
                           "hero/hero_run_1", "hero/hero_run_2", "UI/tab_medal",     "UI/tab_medal_selected"};
    for (const char* path : paths) {
        platform::PixelImage a, b;
        float ppu;
        PlaceholderArt::draw(path, a, ppu);
        PlaceholderArt::draw(path, b, ppu);
        EXPECT_EQ(a.pixels, b.pixels) << path;
        // The set keeps the pixels of all earlier paths, so a picture is compared with each of
        // them and not only with its neighbour in the list.
        EXPECT_TRUE(seen.insert(a.pixels).second) << path << " looks like another picture";
    }
}

TEST(PlaceholderArt, BackgroundPiecesTile) {
    // The right edge must continue into the left edge of the next piece.
    platform::PixelImage im;
    float ppu;
    ASSERT_TRUE(PlaceholderArt::draw("background/forest", im, ppu));
    EXPECT_NEAR(im.width / ppu, 13.3f, 0.01f);
    int differing = 0;
    for (int y = 0; y < im.height; ++y)
        differing += im.at(0, y) != im.at(im.width - 1, y);
    // Noise in a few rows is allowed: at a height of 100 at most 4 rows may differ.
    EXPECT_LT(differing, im.height / 20);
}

TEST(PlaceholderSound, EffectsAreShortAndMusicLoops) {
    struct Case {
        const char* path;
        float minSeconds, maxSeconds;
    } cases[] = {
        {"SFX/sfxClick", 0.02f, 0.5f},        {"SFX/sfx_coins", 0.05f, 0.6f},
        {"SFX/sfxAttack_Sword", 0.05f, 0.6f}, {"SFX/sfxSkill_3", 0.1f, 1.0f},
        {"SFX/item_drag_start", 0.05f, 0.6f}, {"SFX/bgm_battle", 8.0f, 60.0f},
    };
    for (const auto& c : cases) {
        platform::SoundSamples s;
        ASSERT_TRUE(PlaceholderSound::synthesize(c.path, s)) << c.path;
        EXPECT_GE(s.seconds(), c.minSeconds) << c.path;
        EXPECT_LE(s.seconds(), c.maxSeconds) << c.path;
        float peak = 0;
        for (float v : s.samples) {
            // ASSERT ends the test at the first bad sample, where EXPECT could report thousands
            // for one broken sound.
            ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= 1.0f) << c.path;
            peak = std::max(peak, std::fabs(v));
        }
        EXPECT_GT(peak, 0.1f) << c.path << " is silent";
    }
    EXPECT_TRUE(PlaceholderSound::isMusic("SFX/bgm_battle"));
    EXPECT_FALSE(PlaceholderSound::isMusic("SFX/sfxClick"));
}

TEST(PlaceholderSound, OnlyGameSoundsResolve) {
    platform::SoundSamples s;
    // The folder is part of the name: sfxClick alone fails although SFX/sfxClick resolves above.
    for (const char* path : {"", "SFX/", "Music/theme", "sfxClick"})
        EXPECT_FALSE(PlaceholderSound::synthesize(path, s)) << path;
}
