/*
 * Tests small visual behaviours one at a time: blinking, rotating, fading, copying a sprite to a
 * shadow, sizing an image, hiding at start and counting frames. Each test builds bare objects in
 * the fixture's runtime, sets the public fields of the behaviour, advances it with frames and
 * reads the component it drives. The behaviours keep time or state between frames, so many
 * expected values depend on all the frames before them, and a frame added midway shifts the rest.
 */
#include <gtest/gtest.h>
#include <string>
#include "ScreenFixture.h"
#include "core/ChangeColorOvertime.h"
#include "core/DisableOnPlay.h"
#include "core/FPSDisplay.h"
#include "core/GraduallyFadeinFadeout.h"
#include "core/ImageUIAutoResize.h"
#include "core/RotateForever.h"
#include "core/RotateForever_nonParticle.h"
#include "core/UnitShadow.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/ParticleSystem.h"
#include "platform/RectTransform.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"

using platform::Color;
using platform::Vec2;

namespace {

class DecorativeBehavioursTest : public ScreenFixture {
  protected:
    // Returns the sprite by value. The renderers and images below hold plain pointers to the
    // tests' local copies, so those must live as long as frames are run with them.
    static platform::Sprite sprite(const std::string& name, int width = 10, int height = 10) {
        platform::Sprite s;
        s.name = name;
        s.width = width;
        s.height = height;
        return s;
    }
};

TEST_F(DecorativeBehavioursTest, ColourBlinksOncePerDelayCarryingTheRest) {
    platform::SceneObject* o = runtime.createObject("Blink");
    auto* image = o->addComponent<platform::Image>();
    auto* blink = o->addComponent<ChangeColorOvertime>();
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 0.5f};
    blink->color1 = red;
    blink->color2 = blue;
    blink->timeDelay = 0.5f;
    // With a delay of 0.5, the frame of 1.25 s turns blue and carries 0.75; the frame of 0 s
    // spends 0.5 of that, turns red and carries 0.25. Two frames of 0.125 s then fill the delay
    // exactly and turn it blue again.
    struct Step {
        double dt;
        Color expected;
    };
    // A long frame switches only once; what it carries over switches again in the very next frame.
    const Step steps[] = {{0, red},      {1.25, blue}, {0, red},   {0.125, red},
                          {0.125, blue}, {0.25, blue}, {0.25, red}};
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE("step " + std::to_string(i++));
        frames(1, s.dt);
        EXPECT_EQ(image->color, s.expected);
    }
}

TEST_F(DecorativeBehavioursTest, RotatesWhileItsParticleSystemPlays) {
    enum class Particle { Playing, Stopped, None, AddedLater };
    struct Case {
        const char* name;
        bool useParticle;
        Particle particle;
        float spd;
        // Each turning frame adds spd once: three frames at 5 give 15. A system added after the
        // first frame leaves two turning frames, hence 10, which also shows that the system is not
        // looked for at the start only.
        float expected; // after three frames
    };
    const Case cases[] = {
        {"playing", true, Particle::Playing, 5, 15},
        {"stopped", true, Particle::Stopped, 5, 0},
        {"no system", true, Particle::None, 5, 0},
        {"system added after start", true, Particle::AddedLater, 5, 10},
        {"without particle", false, Particle::None, -4, -12},
        {"without particle, stopped system", false, Particle::Stopped, 2, 6},
        {"no speed", true, Particle::Playing, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::SceneObject* o = runtime.createObject(c.name);
        auto* rotate = o->addComponent<RotateForever>();
        rotate->useParticle = c.useParticle;
        rotate->spd = c.spd;
        platform::ParticleSystem* system = nullptr;
        if (c.particle == Particle::Playing || c.particle == Particle::Stopped) {
            system = o->addComponent<platform::ParticleSystem>();
            // Looping keeps the system playing through all three frames, so its end cannot stop
            // the rotation.
            system->looping = true;
            if (c.particle == Particle::Stopped) system->stop();
        }
        frames(1);
        // Added only after one frame has passed without a system, so that the frame before it must
        // not turn the object.
        if (c.particle == Particle::AddedLater) o->addComponent<platform::ParticleSystem>()->looping = true;
        frames(2);
        EXPECT_FLOAT_EQ(o->localRotationZ(), c.expected);
    }
}

TEST_F(DecorativeBehavioursTest, PlainRotationTurnsEveryFrame) {
    platform::SceneObject* o = runtime.createObject("Spinner");
    o->setLocalRotationZ(10);
    auto* rotate = o->addComponent<RotateForever_nonParticle>();
    rotate->spd = 2.5f;
    frames(4);
    // 10 + 4 x 2.5 = 20: the rotation adds to the angle the object already had.
    EXPECT_FLOAT_EQ(o->localRotationZ(), 20);
    rotate->spd = 0;
    frames(4);
    EXPECT_FLOAT_EQ(o->localRotationZ(), 20);
}

TEST_F(DecorativeBehavioursTest, PingPongIsATriangleWave) {
    struct Case {
        // The wave climbs from 0 to the length and falls back, so it repeats every twice the
        // length. 2.75 over 1 is 0.75 into the second wave, and -0.5 lands at 1.5 on the way down,
        // which gives 0.5. A length of 0 must give 0 and not a division by zero.
        float v, length, expected;
    };
    const Case cases[] = {
        {0, 1, 0},           {0.25f, 1, 0.25f}, {1, 1, 1},    {1.5f, 1, 0.5f},      {2, 1, 0},
        {2.75f, 1, 0.75f},   {-0.5f, 1, 0.5f},  {3, 0.5f, 0}, {0.75f, 0.5f, 0.25f}, {5, 0, 0},
        {0.25f, -1, -0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.v) + " over " + std::to_string(c.length));
        EXPECT_NEAR(GraduallyFadeinFadeout::PingPong(c.v, c.length), c.expected, 1e-6f);
    }
}

TEST_F(DecorativeBehavioursTest, FadePingPongsBetweenTheOpacities) {
    platform::SceneObject* o = runtime.createObject("Glow");
    auto* renderer = o->addComponent<platform::SpriteRenderer>();
    auto* fade = o->addComponent<GraduallyFadeinFadeout>();
    fade->minOpacity = 0.25f;
    fade->maxOpacity = 0.75f;
    fade->speed = 2;
    // t x 2 runs over a wave of length 0.5: up in 0.25 s, down in the next 0.25 s.
    const float expected[] = {0.25f + 0.25f, 0.75f, 0.5f, 0.25f, 0.5f};
    for (float e : expected) {
        // The fourth frame ends at 0.5 s, and 0.5 x 2 = 1 is one whole wave of length 0.5, so the
        // opacity is back at its minimum.
        frames(1, 0.125);
        EXPECT_NEAR(renderer->color.a, e, 1e-5f);
    }
}

TEST_F(DecorativeBehavioursTest, SpritesFadeInGameTimeAndTheUiInRealTime) {
    platform::SceneObject* world = runtime.createObject("Sprite");
    auto* renderer = world->addComponent<platform::SpriteRenderer>();
    // The fields keep their defaults here, with which the opacity equals the seconds passed on the
    // way up: 0.25 after 0.25 s.
    world->addComponent<GraduallyFadeinFadeout>();
    platform::SceneObject* picture = runtime.createObject("Picture");
    auto* image = picture->addComponent<platform::Image>();
    image->color = Color{0.5f, 0.5f, 0.5f, 1};
    picture->addComponent<GraduallyFadeinFadeout>();
    platform::SceneObject* words = runtime.createObject("Words");
    auto* text = words->addComponent<platform::Text>();
    text->color = Color{1, 1, 1, 0.8f};
    words->addComponent<GraduallyFadeinFadeout>();

    frames(1, 0.25);
    EXPECT_NEAR(renderer->color.a, 0.25f, 1e-6f);
    EXPECT_NEAR(image->color.a, 0.25f, 1e-6f);
    // The grey set above shows that the fade writes the alpha and leaves the colour alone.
    EXPECT_EQ(image->color.r, 0.5f);
    // The text keeps its own colour; the alpha over it multiplies.
    ASSERT_NE(words->getComponent<platform::CanvasGroup>(), nullptr);
    // The CanvasGroup was not added by the test; the fade brings it along for a text.
    EXPECT_NEAR(words->getComponent<platform::CanvasGroup>()->alpha, 0.25f, 1e-6f);
    EXPECT_EQ(text->color.a, 0.8f);

    // Game time stands still: the sprite waits, the UI goes on.
    runtime.time().timeScale = 0;
    frames(1, 0.5);
    EXPECT_NEAR(renderer->color.a, 0.25f, 1e-6f);
    // 0.25 s and 0.5 s of real time add up to 0.75, though the second frame added nothing to game
    // time.
    EXPECT_NEAR(image->color.a, 0.75f, 1e-6f);
    EXPECT_NEAR(words->getComponent<platform::CanvasGroup>()->alpha, 0.75f, 1e-6f);
}

TEST_F(DecorativeBehavioursTest, ShadowCopiesTheFiguresSpriteWhenItsNameChanges) {
    platform::Sprite run1 = sprite("hero/run_1"), run2 = sprite("hero/run_2"), other = sprite("shadow/blob");
    // Has the name of run2 but another address, which tells a comparison by name from one by
    // pointer.
    platform::Sprite run2Again = sprite("hero/run_2");
    platform::SceneObject* figure = runtime.createObject("Hero");
    auto* figureRenderer = figure->addComponent<platform::SpriteRenderer>();
    platform::SceneObject* shadowObject = runtime.createObject("Shadow", figure);
    auto* shadowRenderer = shadowObject->addComponent<platform::SpriteRenderer>();
    shadowRenderer->color = Color{0, 0, 0, 0.35f};
    auto* shadow = shadowObject->addComponent<UnitShadow>();

    frames(1); // no reference yet
    // Without a reference the shadow has to sit idle, since the reference may be set only after
    // its first frame.
    EXPECT_EQ(shadowRenderer->sprite, nullptr);
    shadow->SpriteReference = figureRenderer;
    frames(1); // the figure shows nothing
    EXPECT_EQ(shadowRenderer->sprite, nullptr);

    figureRenderer->sprite = &run1;
    frames(1);
    EXPECT_EQ(shadowRenderer->sprite, &run1);
    EXPECT_EQ(shadowRenderer->color, Color(0, 0, 0, 0.35f)); // only the picture is copied
    figureRenderer->sprite = &run2;
    frames(1);
    EXPECT_EQ(shadowRenderer->sprite, &run2);

    // Same name, same picture: nothing is copied, so the shadow's own choice stays.
    shadowRenderer->sprite = &other;
    figureRenderer->sprite = &run2Again;
    frames(2);
    // The shadow now shows shadow/blob, whose name differs from hero/run_2, and still nothing is
    // copied. So the figure's name is compared with the one last copied, not with the sprite the
    // shadow shows at the moment.
    EXPECT_EQ(shadowRenderer->sprite, &other);
    // A figure going blank leaves the shadow's last picture.
    figureRenderer->sprite = nullptr;
    frames(1);
    EXPECT_EQ(shadowRenderer->sprite, &other);
    figureRenderer->sprite = &run1;
    frames(1);
    // A new name ends the pause: the copy takes place and replaces the shadow's own choice.
    EXPECT_EQ(shadowRenderer->sprite, &run1);
}

TEST_F(DecorativeBehavioursTest, ImageTakesItsSpritesPixelSizeWhenTheSpriteChanges) {
    platform::Sprite icon = sprite("UI/icon", 64, 32), iconCopy = sprite("UI/icon", 8, 8),
                     wide = sprite("UI/wide", 300, 40);
    platform::SceneObject* o = runtime.createObject("AutoImage");
    o->addComponent<ImageUIAutoResize>();
    frames(1);
    // The test added only the behaviour, so the image and its rectangle must have come from it.
    auto* image = o->getComponent<platform::Image>();
    auto* rect = o->getComponent<platform::RectTransform>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->size, Vec2(100, 100)); // no sprite yet

    image->sprite = &icon;
    frames(1);
    EXPECT_EQ(rect->size, Vec2(64, 32));
    // The size is changed by hand so that any write would show: iconCopy measures 8 x 8 but is
    // also called UI/icon, so 10 x 10 has to remain.
    rect->size = {10, 10};
    image->sprite = &iconCopy; // same name: left alone
    frames(1);
    EXPECT_EQ(rect->size, Vec2(10, 10));
    image->sprite = &wide;
    frames(1);
    EXPECT_EQ(rect->size, Vec2(300, 40));

    // An image already there is the one kept.
    platform::SceneObject* other = runtime.createObject("HasImage");
    auto* own = other->addComponent<platform::Image>();
    other->addComponent<ImageUIAutoResize>();
    frames(1);
    EXPECT_EQ(other->getComponents<platform::Image>().size(), 1u);
    EXPECT_EQ(other->getComponent<platform::Image>(), own);
}

TEST_F(DecorativeBehavioursTest, DisableOnPlayHidesItsObjectAtStart) {
    platform::SceneObject* o = runtime.createObject("Hint");
    platform::SceneObject* child = runtime.createObject("Arrow", o);
    o->addComponent<DisableOnPlay>();
    // Adding the behaviour hides nothing yet; that happens in the first frame. The child then goes
    // out of sight through its parent.
    EXPECT_TRUE(o->activeSelf());
    frames(1);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    // Shown again later by the game, it stays shown.
    o->setActive(true);
    // The hiding is done once and not in each frame, or the object could not be shown again.
    frames(2);
    EXPECT_TRUE(o->activeSelf());
}

TEST_F(DecorativeBehavioursTest, FrameTextShowsMillisecondsAndFrameRate) {
    // Milliseconds keep one decimal and the rate none, with halves rounded up: 1.25 ms reads 1.3,
    // and 0.4 s is 2.5 frames per second and reads 3. A frame of 2.5 s is 0.4 per second and reads
    // 0.
    struct Case {
        float seconds;
        const char* text;
    };
    const Case cases[] = {
        {1.0f / 60, "16.7 ms (60 fps)"}, {0.02f, "20.0 ms (50 fps)"},   {1.0f / 30, "33.3 ms (30 fps)"},
        {0.1f, "100.0 ms (10 fps)"},     {0.0125f, "12.5 ms (80 fps)"}, {0.00125f, "1.3 ms (800 fps)"},
        {0.4f, "400.0 ms (3 fps)"},      {2.5f, "2500.0 ms (0 fps)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FPSDisplay::FrameText(c.seconds), c.text) << c.seconds;
}

TEST_F(DecorativeBehavioursTest, FrameCounterSmoothsAndDrawsAWhiteLabel) {
    platform::SceneObject* o = runtime.createObject("TextFpsCounter");
    o->addComponent<FPSDisplay>();
    frames(1, 0.5); // a tenth of the way from 0
    ASSERT_EQ(runtime.guiLabels().size(), 1u);
    // A copy, because the runtime's list holds other labels after the next frame.
    platform::GuiLabel label = runtime.guiLabels()[0];
    EXPECT_EQ(label.text, "50.0 ms (20 fps)");
    EXPECT_EQ(label.fontSize, 19); // 2 x 960 / 100, whole
    // The label is as wide as the screen and as high as its font.
    EXPECT_EQ(label.rect, (platform::Rect{0, 590, 540, 19}));
    EXPECT_EQ(label.color, Color::white());
    frames(1, 0.5);
    // Each frame closes a tenth of the gap: 50 + (500 - 50) / 10 = 95 ms, and 1000 / 95 is 10.5,
    // shown as 11.
    EXPECT_EQ(runtime.guiLabels()[0].text, "95.0 ms (11 fps)");

    screen(1080, 2400);
    frames(1, 0.5);
    label = runtime.guiLabels()[0];
    // 2 x 2400 / 100 = 48: size and width follow the new screen in the next frame, with no restart
    // of the counter.
    EXPECT_EQ(label.fontSize, 48);
    EXPECT_EQ(label.rect.width, 1080);

    o->setActive(false);
    frames(1);
    // Labels last for one frame only, so a hidden counter leaves none behind.
    EXPECT_TRUE(runtime.guiLabels().empty());
}

} // namespace
