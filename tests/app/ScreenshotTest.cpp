/*
 * Has the game save its frame, through the command line option or a script action, and loads each
 * picture back to check that it measures 540 by 960.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

#include "support/GameHarness.h"

namespace {

// Width and height of a PNG file, or 0 x 0 when it is no picture.
std::pair<int, int> pngSize(const std::string& path) {
    // A missing or undecodable file gives null, and the resulting 0 x 0 then fails the caller's
    // size comparison.
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return {0, 0};
    // The size is copied out before the surface that holds it is freed.
    std::pair<int, int> size{s->w, s->h};
    SDL_FreeSurface(s);
    return size;
}

} // namespace

TEST(Screenshot, TheGameWritesItsFrameWithOrWithoutADisplay) {
    TempDir tmp;
    struct Case {
        std::vector<std::string> args;
        std::string file;
    } cases[] = {
        {{"--seconds", "0.3", "--screenshot", tmp.file("window.png")}, tmp.file("window.png")},
        {{"--headless", "--seconds", "0.3", "--screenshot", tmp.file("headless.png")},
         tmp.file("headless.png")},
    };
    // The first case leaves out --headless, and both must give a picture of the same size.
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--data-dir", tmp.path()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        ProgramResult r = runTessarine(args);
        EXPECT_EQ(r.exitStatus, 0) << r.output;
        EXPECT_EQ(pngSize(c.file), std::make_pair(540, 960)) << r.output;
    }
}

TEST(Screenshot, ScriptActionWritesAPictureAndABadFolderIsReported) {
    TempDir tmp;
    std::string script = tmp.file("script.txt");
    std::ofstream(script) << "0.1 screenshot " << tmp.file("scripted.png") << "\n0.2 screenshot "
                          << tmp.file("missing-folder/x.png") << "\n0.3 quit\n";
    ProgramResult r = runTessarine({"--headless", "--data-dir", tmp.path(), "--script", script});
    // The second screenshot cannot be written, yet the run goes on to its quit line and ends with
    // 0; the failure shows only in the output, which must name the path.
    EXPECT_EQ(r.exitStatus, 0) << r.output;
    EXPECT_EQ(pngSize(tmp.file("scripted.png")), std::make_pair(540, 960));
    EXPECT_NE(r.output.find("missing-folder/x.png"), std::string::npos) << r.output;
}
