/*
 * Renders whole frames offscreen and checks single pixels of the result. The fixture joins a
 * Runtime, a backend, a camera and a canvas; tests add objects, call draw, then read the captured
 * pixels through near and drawnIn. Camera and canvas are scaled so that positions turn into pixels
 * by hand: the centre is (270, 480), canvas units are pixels, a world unit is 100 pixels, and y is
 * flipped because the capture counts from the top.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/PlaceholderAssets.h"
#include "platform/Camera.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectMask2D.h"

using namespace platform;

namespace {

// A runtime drawing offscreen with the software renderer, as on a machine without display.
class RenderedFrame : public ::testing::Test {
  protected:
    void SetUp() override {
        RuntimeOptions o;
        o.logToStderr = false;
        o.captureLog = true;
        runtime = std::make_unique<Runtime>(o);
        SdlBackendOptions b;
        b.offscreen = true;
        b.audio = false;
        backend = std::make_unique<SdlBackend>(b);
        runtime->setBackend(backend.get());
        backend->attach(*runtime);
        // Hooks the layout step into the frame, so that canvas and rectangles are worked out
        // without the tests calling it.
        runtime->setLayoutPass([this] { LayoutRebuilder::runLayoutPass(*runtime); });
        PlaceholderAssets::registerWith(runtime->resources());

        SceneObject* cam = createObject("Main Camera");
        auto* camera = cam->addComponent<Camera>();
        // The value is half the visible height: 9.6 units over 960 pixels.
        camera->orthographicSize = 4.8f; // 100 screen pixels per world unit on a 960 high screen
        camera->backgroundColor = Color{0.1f, 0.1f, 0.3f, 1};

        canvas = createObject("Canvas");
        canvas->addComponent<RectTransform>();
        canvas->addComponent<Canvas>();
        // Equal to the size of the captured frame, so the scaler's factor is 1 and canvas units
        // match pixels.
        canvas->addComponent<CanvasScaler>()->referenceResolution = Vec2{540, 960};
    }

    SceneObject* uiRect(const char* name, SceneObject* parent, Vec2 size, Vec3 position) {
        SceneObject* o = createObject(name, parent);
        o->addComponent<RectTransform>()->size = size;
        o->setLocalPosition(position);
        return o;
    }

    // Steps one frame before the capture, so changes made just before are in the picture. A failed
    // ASSERT leaves only this helper, not the test that called it.
    void draw() {
        runtime->frame(1.0 / 60.0);
        ASSERT_TRUE(backend->capture(*runtime, pixels, width, height));
    }

    // Screen pixel (origin top-left) of the captured frame as r, g, b.
    void rgbAt(int x, int y, int& r, int& g, int& b) const {
        // Pixels lie row after row from the top, so pixel (5, 2) at width 540 is entry 2 * 540 + 5
        // = 1085. Nothing checks the range, so x and y must lie within the frame.
        uint32_t p = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
        r = (p >> 16) & 0xff;
        g = (p >> 8) & 0xff;
        b = p & 0xff;
    }
    // Compares each channel by itself. The tolerance leaves room for rounding, blending and soft
    // edges.
    bool near(int x, int y, int r, int g, int b, int tolerance = 30) const {
        int pr, pg, pb;
        rgbAt(x, y, pr, pg, pb);
        return std::abs(pr - r) <= tolerance && std::abs(pg - g) <= tolerance &&
               std::abs(pb - b) <= tolerance;
    }
    // Pixels in a box that differ from the background.
    int drawnIn(int x0, int y0, int x1, int y1) const {
        int n = 0;
        // The right and bottom edges are left out. The camera's colour 0.1, 0.1, 0.3 times 255
        // rounds to (26, 26, 77), so a change to that colour must be repeated here.
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += !near(x, y, 26, 26, 77, 8);
        return n;
    }

    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<SdlBackend> backend;
    SceneObject* canvas = nullptr;
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
};

} // namespace

TEST_F(RenderedFrame, DrawsSpritesImagesAndTextsWhereTheyAre) {
    SceneObject* monster = createObject("Monster");
    monster->addComponent<SpriteRenderer>()->sprite = Resources::loadSprite("enemy/goblin_placeholder");
    monster->setWorldPosition(Vec3{1.5f, 2.0f, 0}); // screen centre (270, 480) + (150, -200)

    // Centre at pixel (270 - 120, 480 + 300) = (150, 780), covering y 730 to 830. The probe at y
    // 900 below therefore has to miss it.
    SceneObject* panel = uiRect("Panel", canvas, Vec2{200, 100}, Vec3{-120, -300, 0});
    panel->addComponent<Image>()->color = Color{1, 0, 0, 1};

    // Centre at pixel (270, 100), covering x 70 to 470 and y 70 to 130, the box that is searched
    // for letters below.
    SceneObject* label = uiRect("Label", canvas, Vec2{400, 60}, Vec3{0, 380, 0});
    auto* text = label->addComponent<Text>();
    text->text = "Gold <color=#FFCC00>12,345</color>";
    text->fontSize = 40;
    text->color = Color{1, 1, 1, 1};
    text->alignment = TextAnchor::MiddleCenter;
    draw();
    ASSERT_EQ(width, 540);
    ASSERT_EQ(height, 960);

    EXPECT_TRUE(near(5, 5, 26, 26, 77, 8)) << "background colour of the camera";
    EXPECT_TRUE(near(150, 780, 255, 0, 0, 5)) << "the red panel at canvas (-120, -300)";
    EXPECT_FALSE(near(150, 900, 255, 0, 0, 60));
    // The sprite is centred on pixel (420, 280), the middle of this box. Counting pixels instead
    // of matching colours leaves the look of the placeholder free.
    EXPECT_GT(drawnIn(370, 220, 470, 340), 2000) << "the monster sprite at world (1.5, 2)";
    EXPECT_LT(drawnIn(0, 300, 100, 600), 10) << "nothing drawn where nothing is";
    // The label: white letters on the left, the gold number on the right.
    int white = 0, gold = 0;
    for (int y = 70; y < 130; ++y)
        for (int x = 70; x < 470; ++x) {
            // Only near matches count, so the blended edges of letters mostly drop out. The two
            // colours differ by 255 in blue, so no pixel counts for both.
            white += near(x, y, 255, 255, 255, 40);
            gold += near(x, y, 255, 204, 0, 40);
        }
    EXPECT_GT(white, 100);
    EXPECT_GT(gold, 100);
}

TEST_F(RenderedFrame, CanvasAlphaFillAndClipping) {
    SceneObject* faded = uiRect("Faded", canvas, Vec2{100, 100}, Vec3{-150, 0, 0});
    // Set on the parent, while the image sits on the child, so the fade has to be passed down.
    // White at half strength gives 0.5 * 255 + 0.5 * 26, about 140, and 166 for blue.
    faded->addComponent<CanvasGroup>()->alpha = 0.5f;
    uiRect("Child", faded, Vec2{100, 100}, Vec3{0, 0, 0})->addComponent<Image>()->color = Color{1, 1, 1, 1};

    SceneObject* bar = uiRect("Bar", canvas, Vec2{200, 40}, Vec3{100, 0, 0});
    auto* img = bar->addComponent<Image>();
    img->color = Color{0, 1, 0, 1};
    img->filled = true;
    // The bar spans x 270 to 470, so a quarter of its 200 ends at x 320. The probes at 315 and 330
    // stand on either side of that edge.
    img->fillAmount = 0.25f;

    // A cooldown dial half full: from the bottom, clockwise, the left half.
    SceneObject* dial = uiRect("Dial", canvas, Vec2{100, 100}, Vec3{150, -300, 0});
    auto* radial = dial->addComponent<Image>();
    radial->color = Color{1, 1, 0, 1};
    radial->filled = true;
    radial->fillMethod = Image::FillMethod::Radial360;
    // The dial is centred on pixel (420, 780), so the probes at x 395 and 445 lie 25 to the left
    // and right of its middle.
    radial->fillAmount = 0.5f;

    SceneObject* view = uiRect("Viewport", canvas, Vec2{100, 100}, Vec3{0, 300, 0});
    // The viewport covers x 220 to 320, while the row below it would reach from 120 to 420. The
    // probes at 200 and 340 are inside the row but outside the mask.
    view->addComponent<RectMask2D>();
    uiRect("Row", view, Vec2{300, 40}, Vec3{0, 0, 0})->addComponent<Image>()->color = Color{0, 0, 1, 1};
    draw();

    // Half-transparent white over the background (26, 26, 77).
    EXPECT_TRUE(near(120, 480, 140, 140, 166, 12));
    // A quarter of the bar from its left edge at x 270.
    EXPECT_TRUE(near(280, 480, 0, 255, 0, 5));
    EXPECT_TRUE(near(315, 480, 0, 255, 0, 5));
    EXPECT_TRUE(near(330, 480, 26, 26, 77, 8));
    EXPECT_TRUE(near(395, 780, 255, 255, 0, 5)) << "left half of the dial";
    EXPECT_TRUE(near(445, 780, 26, 26, 77, 8)) << "right half of the dial stays empty";
    // The row is 300 wide but the viewport shows only its middle 100.
    EXPECT_TRUE(near(270, 180, 0, 0, 255, 5));
    EXPECT_TRUE(near(200, 180, 26, 26, 77, 8));
    EXPECT_TRUE(near(340, 180, 26, 26, 77, 8));
}

TEST_F(RenderedFrame, WritesAPngScreenshot) {
    uiRect("Panel", canvas, Vec2{100, 100}, Vec3{0, 0, 0})->addComponent<Image>();
    // The screenshot doesn't go through draw, so the frame is run here.
    runtime->frame(1.0 / 60.0);
    std::string path = ::testing::TempDir() + "/tessarine_shot.png";
    ASSERT_TRUE(backend->writeScreenshot(*runtime, path));
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char sig[8] = {};
    EXPECT_EQ(std::fread(sig, 1, 8, f), 8u);
    std::fclose(f);
    // A PNG file starts with a byte that is no letter, followed by P, N and G.
    EXPECT_EQ(sig[1], 'P');
    EXPECT_EQ(sig[2], 'N');
    EXPECT_EQ(sig[3], 'G');
    std::remove(path.c_str());
    // A folder that doesn't exist must give false rather than end the program.
    EXPECT_FALSE(backend->writeScreenshot(*runtime, "/nonexistent-folder/x/shot.png"));
}
