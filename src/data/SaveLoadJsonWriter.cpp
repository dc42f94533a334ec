// The JSON writer of the save file: the record as one compact object, members in declaration order.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "data/PlayerDatabase.h"
#include "data/SaveFieldLists.h"
#include "data/SaveLoad.h"

using namespace savefields;

namespace {

// ---- Writer ----

struct Writer {
    std::string out;
    int nonFinite = 0;
    int clamped = 0;

    void text(const std::string& s) {
        out.push_back('"');
        const auto* p = reinterpret_cast<const unsigned char*>(s.data());
        const size_t n = s.size();
        size_t i = 0;
        while (i < n) {
            unsigned char c = p[i];
            if (c == '"' || c == '\\') {
                out.push_back('\\');
                out.push_back(static_cast<char>(c));
                ++i;
            } else if (c < 0x20) {
                static const char* hex = "0123456789abcdef";
                switch (c) {
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                default:
                    out += "\\u00";
                    out.push_back(hex[c >> 4]);
                    out.push_back(hex[c & 15]);
                }
                ++i;
            } else if (c < 0x80) {
                out.push_back(static_cast<char>(c));
                ++i;
            } else {
                // Only well-formed UTF-8 goes out: the reader rejects anything else, which would make
                // the whole file unreadable. A broken sequence becomes U+FFFD.
                size_t len = utf8Length(p + i, n - i);
                if (len == 0) {
                    out += "\xEF\xBF\xBD";
                    ++i;
                } else {
                    out.append(s, i, len);
                    i += len;
                }
            }
        }
        out.push_back('"');
    }

    static size_t utf8Length(const unsigned char* p, size_t avail) {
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

    template <class I> void integer(I v) {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        out.append(buf, r.ptr);
    }

    // A double that reads back to exactly the same value. JSON has no infinity or NaN: those are
    // written as the largest finite value of the type, with the sign, and NaN as 0.
    void number(double v, double largest) {
        if (!std::isfinite(v)) {
            ++nonFinite;
            v = std::isnan(v) ? 0.0 : std::copysign(largest, v);
        }
        if (v == 0.0) {
            out += std::signbit(v) ? "-0.0" : "0";
            return;
        }
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        out.append(buf, r.ptr);
    }

    void value(const std::string& v) { text(v); }
    void value(bool v) { out += v ? "true" : "false"; }
    void value(int32_t v) { integer(v); }
    void value(int64_t v) { integer(v); }
    // A float goes out as its exact double, so reading it back as a double and narrowing is exact.
    void value(float v) {
        number(static_cast<double>(v), static_cast<double>(std::numeric_limits<float>::max()));
    }
    void value(double v) { number(v, std::numeric_limits<double>::max()); }
    // An exponent beyond the bounds the reader takes is written at the nearest bound.
    void value(const double_vintrel& v) {
        int32_t zc = v._ZeroCount;
        if (zc > SaveLoad::maxZeroCount || zc < SaveLoad::minZeroCount) {
            ++clamped;
            zc = zc > 0 ? SaveLoad::maxZeroCount : SaveLoad::minZeroCount;
        }
        out += "{\"_Value\":";
        value(v._Value);
        out += ",\"_ZeroCount\":";
        integer(zc);
        out.push_back('}');
    }
    template <class E>
    requires std::is_enum_v<E>
    void value(E v) { integer(static_cast<int64_t>(v)); }
    template <class T> void value(const std::vector<T>& v) { sequence(v); }
    template <class T, size_t N> void value(const std::array<T, N>& v) { sequence(v); }
    template <class R>
    requires(!std::is_enum_v<R> && !IsVector<R>::value && !IsArray<R>::value) void value(const R& r) {
        out.push_back('{');
        Members m{*this};
        visitFields(r, m);
        out.push_back('}');
    }

    template <class C> void sequence(const C& c) {
        out.push_back('[');
        bool first = true;
        for (const auto& e : c) {
            if (!first) out.push_back(',');
            first = false;
            value(e);
        }
        out.push_back(']');
    }

    struct Members {
        Writer& w;
        bool first = true;
        template <class T> void operator()(const char* name, const T& v) {
            if (!first) w.out.push_back(',');
            first = false;
            w.out.push_back('"');
            w.out += name;
            w.out += "\":";
            w.value(v);
        }
    };
};

} // namespace

std::string SaveLoad::ToJson(const PlayerDatabase& what, int* nonFinite, int* clamped) {
    Writer w;
    w.out.reserve(64 * 1024);
    w.value(what);
    if (nonFinite) *nonFinite = w.nonFinite;
    if (clamped) *clamped = w.clamped;
    return std::move(w.out);
}
