#pragma once
// The font files of the window backend, opened through SDL2_ttf: metrics for text layout and white glyph
// pictures for the glyph cache. Without any usable font file it says so once and falls back to the
// built-in pixel font, so text still shows.
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/ui/FontMetrics.h"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace platform {

class SdlFonts : public FontMetrics {
  public:
    // Font files tried in order; the first that opens is used. Italic and bold have lists of their own;
    // without one, the regular font is slanted or emboldened by SDL2_ttf.
    explicit SdlFonts(std::vector<std::string> regular = defaultRegularPaths(),
                      std::vector<std::string> italic = defaultItalicPaths(),
                      std::vector<std::string> bold = defaultBoldPaths());
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    static std::vector<std::string> defaultRegularPaths();
    static std::vector<std::string> defaultItalicPaths();
    static std::vector<std::string> defaultBoldPaths();

    // False when no font file could be opened (the pixel font stands in).
    bool hasFont() const { return !regularPath_.empty(); }
    const std::string& regularPath() const { return regularPath_; }

    float advance(char32_t codePoint, int size, bool italic, bool bold) override;
    float lineHeight(int size) override;
    float ascent(int size) override;

    // A white glyph on transparent at `size` pixels; the caller frees it. Its top is the line's top and its
    // left is the pen position. nullptr for glyphs that draw nothing.
    SDL_Surface* renderGlyph(char32_t codePoint, int size, bool italic, bool bold);

  private:
    enum Style { Regular = 0, Italic = 1, Bold = 2 };
    TTF_Font* font(int size, int style);
    static std::string firstOpenable(const std::vector<std::string>& paths);

    bool ttfReady_ = false;
    std::string regularPath_, italicPath_, boldPath_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    std::unordered_map<uint64_t, float> advances_;
};

} // namespace platform
