// The JSON writer of the save file: the record as one compact object, members in declaration order.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/PlayerDatabase.h"
#include "data/SaveFieldLists.h"
#include "data/SaveLoad.h"
#include "data/SaveValues.h"

using namespace savefields;

namespace {

// ---- Writer ----

// The text being written: the few appends the writer makes, inline, into room made ahead.
struct Sink {
    std::string buf;
    size_t len = 0;

    [[gnu::noinline]] void grow(size_t n) { buf.resize(std::max(buf.size() * 2, len + n)); }
    [[gnu::always_inline]] char* room(size_t n) {
        if (buf.size() - len < n) grow(n);
        return buf.data() + len;
    }
    [[gnu::always_inline]] void push_back(char c) {
        *room(1) = c;
        ++len;
    }
    [[gnu::always_inline]] void append(const char* p, size_t n) {
        std::memcpy(room(n), p, n);
        len += n;
    }
    void append(const char* from, const char* to) { append(from, static_cast<size_t>(to - from)); }
    void append(const std::string& s, size_t pos, size_t n) { append(s.data() + pos, n); }
    void operator+=(std::string_view s) { append(s.data(), s.size()); }
    size_t size() const { return len; }
    std::string take() {
        buf.resize(len);
        return std::move(buf);
    }
};

// The exact bits of every saved member of a value: two values with the same image write the same text.
struct Image {
    Sink bytes;

    bool operator==(const std::string& other) const {
        return other.size() == bytes.len && std::memcmp(other.data(), bytes.buf.data(), bytes.len) == 0;
    }
    template <class T> void raw(const T& v) { bytes.append(reinterpret_cast<const char*>(&v), sizeof v); }
    void add(const std::string& v) {
        raw(v.size());
        bytes.append(v.data(), v.size());
    }
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    void add(T v) { raw(v); }
    void add(const double_vintrel& v) {
        raw(v._Value);
        raw(v._ZeroCount);
    }
    template <class T> void add(const std::vector<T>& v) {
        raw(v.size());
        for (const T& e : v)
            add(e);
    }
    template <class T, size_t N> void add(const std::array<T, N>& v) {
        for (const T& e : v)
            add(e);
    }
    template <class R>
    requires(!std::is_arithmetic_v<R> && !std::is_enum_v<R> && !IsVector<R>::value &&
             !IsArray<R>::value) void add(const R& r) {
        Members m{*this};
        visitFields(r, m);
    }
    struct Members {
        Image& image;
        template <class T> void operator()(const char*, const T& v) { image.add(v); }
    };
};

// The text of each entry of a long list as the last save wrote it, with the image it was written from.
// A save after a kill changes a few medals of thousands: the others are copied, not formatted again.
struct CachedEntry {
    std::string image, text;
    int nonFinite = 0, clamped = 0;
};
template <class R> std::vector<CachedEntry>& entriesOf() {
    static thread_local std::vector<CachedEntry> entries;
    return entries;
}

struct Writer {
    Sink out;
    int nonFinite = 0;
    int clamped = 0;

    void text(const std::string& s) {
        out.push_back('"');
        const auto* p = reinterpret_cast<const unsigned char*>(s.data());
        const size_t n = s.size();
        // Most texts are plain ASCII with nothing to escape: they go out in one piece.
        size_t i = 0;
        while (i < n && p[i] >= 0x20 && p[i] < 0x80 && p[i] != '"' && p[i] != '\\')
            ++i;
        out.append(s, 0, i);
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
                // Each byte of a broken sequence becomes U+FFFD (savevalues::wellFormedText).
                i = savevalues::appendSequence(out, s, i);
            }
        }
        out.push_back('"');
    }

    template <class I> void integer(I v) {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        out.append(buf, r.ptr);
    }

    // A double that reads back to exactly the same value; a non-finite one as savevalues::finite.
    void number(double v, double largest) {
        if (!std::isfinite(v)) {
            ++nonFinite;
            v = savevalues::finite(v, largest);
        }
        if (v == 0.0) {
            out += std::signbit(v) ? "-0.0" : "0";
            return;
        }
        // Whole numbers below 10^5 print as integers (the shortest form: from 10^5 on it is "1e+05").
        if (v > -1e5 && v < 1e5 && v == std::trunc(v)) {
            integer(static_cast<int32_t>(v));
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
        const int32_t zc = savevalues::boundedZeroCount(v._ZeroCount);
        if (zc != v._ZeroCount) ++clamped;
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
    void value(const std::vector<Medal>& v) { cachedSequence(v, entriesOf<Medal>()); }
    void value(const std::vector<Equipment>& v) { cachedSequence(v, entriesOf<Equipment>()); }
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

    template <class R> void cachedSequence(const std::vector<R>& list, std::vector<CachedEntry>& entries) {
        entries.resize(list.size());
        Image image;
        out.push_back('[');
        for (size_t i = 0; i < list.size(); ++i) {
            if (i > 0) out.push_back(',');
            image.bytes.len = 0;
            image.add(list[i]);
            CachedEntry& entry = entries[i];
            if (image == entry.image && !entry.text.empty()) {
                out.append(entry.text.data(), entry.text.size());
                nonFinite += entry.nonFinite;
                clamped += entry.clamped;
                continue;
            }
            const size_t start = out.size();
            const int nonFiniteBefore = nonFinite, clampedBefore = clamped;
            value(list[i]);
            entry.text.assign(out.buf.data() + start, out.size() - start);
            entry.image.assign(image.bytes.buf.data(), image.bytes.len);
            entry.nonFinite = nonFinite - nonFiniteBefore;
            entry.clamped = clamped - clampedBefore;
        }
        out.push_back(']');
    }

    struct Members {
        Writer& w;
        bool first = true;
        template <size_t N, class T> void operator()(const char (&name)[N], const T& v) {
            if (!first) w.out.push_back(',');
            first = false;
            w.out.push_back('"');
            w.out.append(name, N - 1);
            w.out.append("\":", 2);
            w.value(v);
        }
    };
};

} // namespace

std::string SaveLoad::ToJson(const PlayerDatabase& what, int* nonFinite, int* clamped) {
    // Room for a record a little bigger than the last one written, so the text is not copied as it grows.
    static thread_local size_t lastBytes = 64 * 1024;
    Writer w;
    w.out.buf.resize(lastBytes + lastBytes / 8);
    w.value(what);
    if (nonFinite) *nonFinite = w.nonFinite;
    if (clamped) *clamped = w.clamped;
    lastBytes = w.out.size();
    return w.out.take();
}
