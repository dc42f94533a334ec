/*
 * Tests the SDL side of assets: image and sound files read from a folder, the check on asset
 * paths, and fonts with their text measurement. The fixture gives each test a Runtime that
 * captures its log and a temporary folder, which TearDown removes. Loaders are asked from high to
 * low priority, so a file wins over a placeholder and a file that can't be read falls through to
 * it with one log line. The font tests compare measured sizes with each other, since exact widths
 * depend on the font.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <fstream>

#include "platform/AudioClip.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/Sprite.h"
#include "platform/sdl/SdlAssetFiles.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlTextMeasure.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"

using namespace platform;

namespace {

class SdlAssets : public ::testing::Test {
  protected:
    void SetUp() override {
        RuntimeOptions o;
        o.logToStderr = false;
        o.captureLog = true;
        runtime = std::make_unique<Runtime>(o);
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        dir = ::testing::TempDir() + "/tessarine_assets_" + std::to_string(::getpid());
        std::string cmd = "mkdir -p '" + dir + "/enemy' '" + dir + "/SFX'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }
    // Creates no folders: rel must lie in one that SetUp made, such as enemy or SFX. The temporary
    // stream is closed at the end of the statement, so the file is complete when the call returns.
    void write(const std::string& rel, const std::string& bytes) {
        std::ofstream(dir + "/" + rel, std::ios::binary) << bytes;
    }
    // Counts matching log lines rather than just finding one, so that a repeated message is
    // noticed.
    int linesContaining(const std::string& s) {
        int n = 0;
        for (auto& l : runtime->log().captured())
            n += l.text.find(s) != std::string::npos;
        return n;
    }
    std::unique_ptr<Runtime> runtime;
    std::string dir;
};

} // namespace

TEST_F(SdlAssets, FilesOverridePlaceholdersAndBrokenOnesFallThrough) {
    // A real 3x2 PNG with a known pixel, made with SDL_image.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    static_cast<uint8_t*>(s->pixels)[0] = 200; // red of the first pixel
    // Byte 3 is the alpha of the same pixel, as RGBA32 fixes the order of the bytes in memory.
    static_cast<uint8_t*>(s->pixels)[3] = 255;
    ASSERT_EQ(IMG_SavePNG(s, (dir + "/enemy/slime.png").c_str()), 0);
    SDL_FreeSurface(s);
    // Starts with the PNG signature but has no valid chunks after it, so the file is found and
    // recognised and fails only on decoding.
    write("enemy/broken.png", "\x89PNG\r\n\x1a\nthis is not a picture");
    write("SFX/broken.wav", "RIFF....WAVEfmt garbage");

    ResourceStore& store = runtime->resources();
    SdlAssetFiles::install(store, dir, 100);
    store.addSpriteLoader(0, [](const std::string& path) {
        auto sp = std::make_unique<Sprite>();
        sp->name = "placeholder " + path;
        sp->width = sp->height = 1;
        sp->pixels = {0xffffffff};
        return sp;
    });
    store.addClipLoader(0, [](const std::string&) {
        auto c = std::make_unique<AudioClip>();
        c->name = "synthesized";
        c->samples = {0.5f};
        return c;
    });

    Sprite* file = store.loadSprite("enemy/slime");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->width, 3);
    EXPECT_EQ(file->height, 2);
    // Red 200 is 0xc8. On a little-endian machine the first byte in memory is the lowest of the
    // number, so red stands at the right and alpha 0xff at the left.
    EXPECT_EQ(file->pixels[0], 0xff0000c8u); // bytes R, G, B, A in memory

    Sprite* broken = store.loadSprite("enemy/broken");
    ASSERT_NE(broken, nullptr);
    // The name shows which loader answered: the file loader failed and the placeholder loader got
    // the same path.
    EXPECT_EQ(broken->name, "placeholder enemy/broken");
    EXPECT_EQ(linesContaining("broken.png"), 1);
    // The placeholder is cached under this path, so the second request doesn't try the file again
    // and the count stays at 1.
    store.loadSprite("enemy/broken"); // kept: said once
    EXPECT_EQ(linesContaining("broken.png"), 1);

    AudioClip* clip = store.loadClip("SFX/broken");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "synthesized");
    EXPECT_EQ(linesContaining("broken.wav"), 1);
}

TEST_F(SdlAssets, PathsStayInsideTheAssetsFolder) {
    struct Case {
        const char* path;
        bool ok;
    } cases[] = {
        {"enemy/slime", true},
        {"UI/tab_medal_selected", true},
        {"equipment/Äxt", true},
        {"../secret", false},
        {"enemy/../../etc/passwd", false},
        {"/etc/passwd", false},
        {"enemy//x", false},
        {"enemy/./x", false},
        {"a\\b", false},
        {"", false},
        {"C:x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SdlAssetFiles::safePath(c.path), c.ok) << c.path;
}

TEST_F(SdlAssets, WavFilesDecodeToFloatSamples) {
    // 4 frames of 16-bit stereo at 8000 Hz.
    std::string wav = "RIFF";
    // WAV stores its numbers with the lowest byte first. Writing byte by byte keeps that order on
    // any machine.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            wav.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](uint16_t v) {
        wav.push_back(static_cast<char>(v & 0xff));
        wav.push_back(static_cast<char>(v >> 8));
    };
    // The RIFF size counts what follows this field: 36 bytes of header plus 16 bytes of samples.
    u32(36 + 16);
    wav += "WAVEfmt ";
    u32(16);
    // Format 1 is uncompressed PCM; the channel count follows.
    u16(1);
    u16(2);
    u32(8000);
    // Bytes per second: 8000 frames of 4 bytes, as a frame holds two 16-bit samples.
    u32(8000 * 4);
    u16(4);
    u16(16);
    wav += "data";
    // 4 frames of 4 bytes make 16 bytes of data.
    u32(16);
    for (int i = 0; i < 4; ++i) {
        u16(16384);                        // +0.5 left
        // A 16-bit sample is divided by 32768, so -8192 becomes -0.25. The cast keeps the bit
        // pattern for the unsigned writer.
        u16(static_cast<uint16_t>(-8192)); // -0.25 right
    }
    write("SFX/tone.wav", wav);
    auto clip = SdlAssetFiles::loadWav(dir + "/SFX/tone.wav", "SFX/tone");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->sampleRate, 8000);
    // Samples are interleaved left, right, so 4 frames give 8 values.
    ASSERT_EQ(clip->samples.size(), 8u);
    EXPECT_NEAR(clip->samples[0], 0.5f, 0.001f);
    EXPECT_NEAR(clip->samples[1], -0.25f, 0.001f);
}

TEST(SdlFontsTest, RealFontMeasuresRichTextAsDrawn) {
    auto fonts = std::make_shared<SdlFonts>();
    ASSERT_TRUE(fonts->hasFont()) << "fonts-dejavu-core is installed by scripts/install-deps";
    LayoutTextMeasure measure(fonts);
    TextStyle style;
    style.fontSize = 20;
    // A width of 0 means no wrapping, so this is the size of a single line, the yardstick for the
    // checks below.
    Vec2 plain = measure.measure("Gold 12345", style, 0);
    EXPECT_GT(plain.x, 80);
    EXPECT_LT(plain.x, 160);
    // Tags take no room; a bigger size tag makes its words wider and the line taller.
    EXPECT_FLOAT_EQ(measure.measure("<color=#FFCC00>Gold</color> 12345", style, 0).x, plain.x);
    Vec2 big = measure.measure("Gold <size=40>12345</size>", style, 0);
    // Only the number is doubled in size, not the word before it, so the line grows by less than
    // twice.
    EXPECT_GT(big.x, plain.x * 1.3f);
    EXPECT_GT(big.y, plain.y * 1.5f);
    // Wrapping at a narrow width gives two lines with a line height each; spacing 0.8 shortens the second.
    Vec2 wrapped = measure.measure("Gold 12345", style, plain.x * 0.7f);
    EXPECT_NEAR(wrapped.y, 2 * plain.y, 0.5f);
    style.lineSpacing = 0.8f;
    // The first line counts in full and the second 0.8 of a line, 1.8 together.
    EXPECT_NEAR(measure.measure("Gold\n12345", style, 0).y, plain.y * 1.8f, 0.5f);
    // German umlauts are letters of the font, as wide as letters.
    EXPECT_GT(measure.measure("äöü", TextStyle{}, 0).x, measure.measure("a", TextStyle{}, 0).x * 2);
}

TEST(SdlFontsTest, MissingFontFilesFallBackToThePixelFont) {
    RuntimeOptions o;
    o.logToStderr = false;
    o.captureLog = true;
    Runtime runtime(o);
    // Neither path gives a usable font: one doesn't exist and the other is no font file.
    SdlFonts fonts({"/nonexistent/font.ttf", "/etc/hostname"}, {}, {});
    EXPECT_FALSE(fonts.hasFont());
    int lines = 0;
    for (auto& l : runtime.log().captured())
        lines += l.text.find("no font file") != std::string::npos;
    // One line for the whole list, not one for each path that failed.
    EXPECT_EQ(lines, 1);
    EXPECT_GT(fonts.advance(U'A', 20, false, false), 0);
    SDL_Surface* g = fonts.renderGlyph(U'A', 20, false, false);
    ASSERT_NE(g, nullptr);
    SDL_FreeSurface(g);
    auto runs = RichText::parse("two\nlines", TextColor{}, 20);
    // At size 20 a single line would stay below 30, so passing shows that the break produced a
    // second line.
    EXPECT_GT(TextLayout::preferredHeight(runs, fonts, 0, 1), 30);
}
