/*
 * Estimates text size from character counts, without a font. measure() strips the tags of rich
 * text, then walks it line by line, wrapping at spaces when a width is given, and returns the
 * widest line and the summed line heights. Bold, italic and the number in a size tag change
 * nothing.
 */
#include "platform/TextMeasure.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {
// Sets length only when it returns true. An opening colour or size tag that is never closed is no
// tag, so its characters stay in the text.
bool isTag(std::string_view rest, size_t& length) {
    static constexpr std::string_view plain[] = {"<i>", "</i>", "<b>", "</b>", "</color>", "</size>"};
    for (auto t : plain)
        if (rest.substr(0, t.size()) == t) {
            length = t.size();
            return true;
        }
    for (std::string_view open : {std::string_view("<color="), std::string_view("<size=")}) {
        if (rest.substr(0, open.size()) == open) {
            size_t close = rest.find('>');
            if (close == std::string_view::npos) return false;
            length = close + 1;
            return true;
        }
    }
    return false;
}

size_t codePoints(std::string_view s) {
    size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte é counts
    // once.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
} // namespace

std::string stripRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t len = 0;
        if (text[i] == '<' && isTag(text.substr(i), len)) {
            i += len;
            continue;
        }
        out.push_back(text[i++]);
    }
    return out;
}

Vec2 FixedAdvanceTextMeasure::measure(std::string_view text, const TextStyle& style, float wrapWidth) {
    std::string plain = style.richText ? stripRichText(text) : std::string(text);
    const float advance = style.fontSize * 0.5f;
    const float lineHeight = style.fontSize * 1.15f * style.lineSpacing;
    float widest = 0;
    int lines = 0;
    size_t start = 0;
    for (;;) {
        size_t nl = plain.find('\n', start);
        std::string_view line =
            std::string_view(plain).substr(start, nl == std::string::npos ? nl : nl - start);
        if (wrapWidth > 0 && advance > 0) {
            // Greedy word wrap.
            float x = 0;
            int wrapped = 1;
            size_t pos = 0;
            while (pos <= line.size()) {
                size_t sp = line.find(' ', pos);
                std::string_view word = line.substr(pos, sp == std::string_view::npos ? sp : sp - pos);
                float w = codePoints(word) * advance;
                // At font size 20 a character is 10 wide. Wrapping "ab cde f" at 50: ab gives 20,
                // cde would need 60 and starts a new line at 30, f reaches exactly 50 and stays,
                // so the text is 50 wide on 2 lines.
                float needed = x > 0 ? x + advance + w : w;
                // The test x > 0 keeps an overlong first word from adding an empty line before it;
                // widest may then exceed wrapWidth.
                if (x > 0 && needed > wrapWidth) {
                    widest = std::max(widest, x);
                    ++wrapped;
                    x = w;
                } else {
                    x = needed;
                }
                if (sp == std::string_view::npos) break;
                pos = sp + 1;
            }
            widest = std::max(widest, x);
            lines += wrapped;
        } else {
            widest = std::max(widest, codePoints(line) * advance);
            ++lines;
        }
        // Tested after measuring, so empty text still counts as one line.
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return {widest, lines * lineHeight};
}

} // namespace platform
