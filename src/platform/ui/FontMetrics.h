#pragma once
// What text layout needs to know of a font: advances and line heights at a pixel size.
#include <string_view>

namespace platform {

class FontMetrics {
  public:
    virtual ~FontMetrics() = default;
    // Advance of one code point at `size` pixels.
    virtual float advance(char32_t codePoint, int size, bool italic, bool bold) = 0;
    // Distance from one baseline to the next at line spacing 1.
    virtual float lineHeight(int size) = 0;
    // Distance from the top of a line to its baseline.
    virtual float ascent(int size) = 0;
};

// Decodes one code point of UTF-8 at text[i] and advances i; broken bytes read as U+FFFD one byte at a time,
// so a cut or garbled string still lays out instead of stopping.
char32_t decodeUtf8(std::string_view text, size_t& i);

} // namespace platform
