#include <gtest/gtest.h>

#include <set>

#include "platform/Camera.h"
#include "platform/RectTransform.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/sdl/SdlBackend.h"
#include "support/GameHarness.h"

using namespace platform;

namespace {

struct Frame {
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
};

// A screen box (origin top-left) around a world rectangle.
struct Box {
    int x0, y0, x1, y1;
};

Box boxOf(Vec3 centre, float halfW, float halfH) {
    Camera* cam = Camera::main();
    Vec2 a = cam->worldToScreenPoint(Vec3{centre.x - halfW, centre.y - halfH, 0});
    Vec2 b = cam->worldToScreenPoint(Vec3{centre.x + halfW, centre.y + halfH, 0});
    int h = App::screenHeight();
    return Box{static_cast<int>(a.x), h - static_cast<int>(b.y), static_cast<int>(b.x),
               h - static_cast<int>(a.y)};
}

Box boxOfRect(const RectTransform& rt) {
    Vec3 c[4];
    rt.worldCorners(c);
    return boxOf(Vec3{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, 0}, (c[2].x - c[0].x) / 2,
                 (c[2].y - c[0].y) / 2);
}

// Pixels of the box that differ between two frames.
int changedIn(const Frame& a, const Frame& b, Box box) {
    int n = 0;
    for (int y = std::max(0, box.y0); y < std::min(a.height, box.y1); ++y)
        for (int x = std::max(0, box.x0); x < std::min(a.width, box.x1); ++x) {
            size_t i = static_cast<size_t>(y) * static_cast<size_t>(a.width) + static_cast<size_t>(x);
            n += a.pixels[i] != b.pixels[i];
        }
    return n;
}

} // namespace

// The battle drawn offscreen as on a machine without display: the picture is not blank, and the
// heroine, a monster and the HUD's gold text are each drawn where they stand (hiding one changes
// exactly its part of the picture).
TEST(BattleFrame, HeroineMonsterAndHudAreDrawnInTheirRegions) {
    GameHarness game;
    game.boot();
    ASSERT_TRUE(game.pickFirstMedal());
    game.runSeconds(2.5); // the first monster has walked in
    SdlBackendOptions o;
    o.offscreen = true;
    o.audio = false;
    SdlBackend drawer(o);
    auto capture = [&] {
        Frame f;
        EXPECT_TRUE(drawer.capture(game.runtime(), f.pixels, f.width, f.height));
        return f;
    };
    ASSERT_NE(Camera::main(), nullptr);
    Frame full = capture();
    ASSERT_EQ(full.width, 540);
    std::set<uint32_t> colours(full.pixels.begin(), full.pixels.end());
    EXPECT_GT(colours.size(), 200u) << "a real picture, not a blank or flat frame";

    SceneObject* hero = game.find("Hero");
    ASSERT_NE(hero, nullptr);
    SceneObject* monster = nullptr;
    for (int i = 1; i <= 4 && !monster; ++i) {
        SceneObject* e = game.find("EnemyPrefab_" + std::to_string(i));
        if (e && e->getComponent<SpriteRenderer>()->sprite) monster = e;
    }
    ASSERT_NE(monster, nullptr) << "a monster is on the field";
    SceneObject* gold = game.find("TextGold");
    ASSERT_NE(gold, nullptr);

    // The field is scaled to the screen: a figure covers its sprite's size times its world scale.
    auto boxOfFigure = [](SceneObject* figure) {
        const Sprite* sprite = figure->getComponent<SpriteRenderer>()->sprite;
        const Vec3 scale = figure->worldScale();
        return boxOf(figure->worldPosition(), sprite->worldWidth() * scale.x / 2,
                     sprite->worldHeight() * scale.y / 2);
    };
    struct Case {
        const char* what;
        SceneObject* object;
        Box region;
    } cases[] = {
        {"heroine", hero, boxOfFigure(hero)},
        {"monster", monster, boxOfFigure(monster)},
        {"gold text", gold, boxOfRect(*gold->getComponent<RectTransform>())},
    };
    for (const auto& c : cases) {
        c.object->setActive(false);
        Frame without = capture();
        c.object->setActive(true);
        Box all{0, 0, full.width, full.height};
        int inside = changedIn(full, without, c.region);
        int everywhere = changedIn(full, without, all);
        EXPECT_GT(inside, 50) << c.what << " is drawn in its region";
        EXPECT_GE(inside, everywhere * 9 / 10) << c.what << " is drawn nowhere else";
    }
}
