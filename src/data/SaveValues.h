// What a value of the save file may be, one set of rules for the JSON writer (which writes every value
// in this form) and for the check of a record decoded from elsewhere (which brings it into this form).
#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/SaveLoad.h"

namespace savevalues {

// JSON has no infinity or NaN: the largest finite value of the type with the sign, and 0 for NaN.
inline double finite(double v, double largest) {
    if (std::isfinite(v)) return v;
    return std::isnan(v) ? 0.0 : std::copysign(largest, v);
}

// A big number's exponent beyond the bounds the reader takes sits at the nearest bound.
inline int32_t boundedZeroCount(int32_t zc) {
    if (zc > SaveLoad::maxZeroCount) return SaveLoad::maxZeroCount;
    if (zc < SaveLoad::minZeroCount) return SaveLoad::minZeroCount;
    return zc;
}

// The length of the well-formed UTF-8 sequence starting a non-ASCII byte at `p`, 0 when it is broken.
inline size_t utf8Length(const unsigned char* p, size_t avail) {
    unsigned char c = p[0];
    size_t len;
    uint32_t cp;
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (avail < len) return 0;
    for (size_t k = 1; k < len; ++k) {
        if ((p[k] & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (p[k] & 0x3F);
    }
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

// Where the first broken UTF-8 sequence of `s` starts; npos when there is none.
inline size_t firstBroken(const std::string& s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const size_t len = utf8Length(p + i, n - i);
        if (len == 0) return i;
        i += len;
    }
    return std::string::npos;
}

// Appends the sequence starting at s[i] to `out`, U+FFFD for a byte that starts no well-formed one;
// gives the index after what it took. `Out` is a text or the writer's buffer.
template <class Out> size_t appendSequence(Out& out, const std::string& s, size_t i) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t len = p[i] < 0x80 ? 1 : utf8Length(p + i, s.size() - i);
    if (len == 0) {
        out += "\xEF\xBF\xBD";
        return i + 1;
    }
    out.append(s, i, len);
    return i + len;
}

// Only well-formed UTF-8 is written: the reader rejects anything else, which would make the whole file
// unreadable. Each byte of a broken sequence becomes U+FFFD. Returns whether `s` changed.
inline bool wellFormedText(std::string& s) {
    size_t i = firstBroken(s);
    if (i == std::string::npos) return false;
    std::string out(s, 0, i);
    while (i < s.size())
        i = appendSequence(out, s, i);
    s = std::move(out);
    return true;
}

} // namespace savevalues
