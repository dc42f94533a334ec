/*
 * Turns marked-up text into styled runs in a single scan. parse collects characters in a pending
 * buffer and hands each '<' to readTag; a recognised opener goes on a stack of open tags, and a
 * closer removes its match from there. The current style is recomputed from the base style and
 * that stack after each change. Text collected so far must be flushed before the style changes,
 * because flush stamps it with the style current at that moment.
 */
#include "platform/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <utility>

namespace platform {
namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

// Colours are packed as 0xRRGGBB without alpha; parseColor gives them alpha 1.
constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00},
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Strips one pair of matching quotes. The length check keeps a lone quote from counting as both
// ends.
std::string_view unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// The casts matter: std::tolower is undefined for negative values, which bytes of UTF-8 text can
// be where char is signed.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

enum class TagKind { Color, Italic, Bold, Size };

struct Tag {
    TagKind kind;
    bool closing = false;
    TextColor color;
    int size = 0;
};

// Reads a tag starting at source[pos] == '<'; returns its length or 0 when it is not a tag we know.
size_t readTag(std::string_view source, size_t pos, Tag& tag) {
    // The body runs to the first '>', even across another '<'. In "a < b <b>" the first try reads
    // " b <b", which is no known name, so that '<' stays text and the later <b> is still found.
    size_t end = source.find('>', pos + 1);
    if (end == std::string_view::npos) return 0;
    std::string_view body = source.substr(pos + 1, end - pos - 1);
    tag = Tag{};
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    std::string_view name = body, value;
    size_t eq = body.find('=');
    if (eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = unquote(body.substr(eq + 1));
    }
    if (equalsIgnoreCase(name, "color")) {
        tag.kind = TagKind::Color;
        // A closer carrying a value, such as </color=red>, is not accepted as a tag.
        if (tag.closing) return eq == std::string_view::npos ? end - pos + 1 : 0;
        auto c = RichText::parseColor(value);
        if (!c) return 0;
        tag.color = *c;
    } else if (equalsIgnoreCase(name, "size")) {
        tag.kind = TagKind::Size;
        if (tag.closing) return eq == std::string_view::npos ? end - pos + 1 : 0;
        int n = 0;
        auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
        // The whole value must be a number from 1 to 1000: "20" passes, while "20px" stops early
        // at 'p' and makes the tag literal text.
        if (ec != std::errc() || ptr != value.data() + value.size() || n <= 0 || n > 1000) return 0;
        tag.size = n;
    } else if (equalsIgnoreCase(name, "i") || equalsIgnoreCase(name, "b")) {
        tag.kind = equalsIgnoreCase(name, "i") ? TagKind::Italic : TagKind::Bold;
        if (eq != std::string_view::npos) return 0;
    } else {
        return 0;
    }
    return end - pos + 1;
}

// An open tag on parse's stack. kind decides which of the other fields counts, so a size entry's
// colour is ignored.
struct Style {
    TagKind kind;
    TextColor color;
    int size;
    bool italic;
};

} // namespace

std::optional<TextColor> RichText::parseColor(std::string_view value) {
    value = unquote(value);
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        // Checking the length first also keeps hex[i + 1] in range, since both accepted lengths
        // are even.
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        float ch[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < hex.size(); i += 2) {
            int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            // Two digits make one channel: "80" is 8 * 16 + 0 = 128, or about 0.502. With six
            // digits the alpha slot keeps its initial 1.
            ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return TextColor{ch[0], ch[1], ch[2], ch[3]};
    }
    for (const auto& n : kNamedColors) {
        if (equalsIgnoreCase(n.name, value)) {
            return TextColor{static_cast<float>((n.rgb >> 16) & 0xff) / 255.0f,
                             static_cast<float>((n.rgb >> 8) & 0xff) / 255.0f,
                             static_cast<float>(n.rgb & 0xff) / 255.0f, 1.0f};
        }
    }
    return std::nullopt;
}

std::vector<TextRun> RichText::parse(std::string_view source, TextColor baseColor, int baseSize, bool rich,
                                     bool baseItalic, bool baseBold) {
    std::vector<TextRun> runs;
    std::vector<Style> stack;
    TextColor color = baseColor;
    int size = baseSize;
    bool italic = baseItalic;
    bool bold = baseBold;
    std::string pending;

    // Moves the pending text into the runs under the current style. A break run is never extended,
    // so text after a line break starts a run of its own.
    auto flush = [&] {
        if (pending.empty()) return;
        // Adjacent pieces with the same style merge, so a closed-and-reopened tag costs nothing.
        if (!runs.empty() && !runs.back().newline && runs.back().color == color && runs.back().size == size &&
            runs.back().italic == italic && runs.back().bold == bold) {
            runs.back().text += pending;
        } else {
            runs.push_back(TextRun{std::move(pending), color, size, italic, bold, false});
        }
        // A moved-from string has an unspecified value, so it is emptied explicitly before reuse.
        pending.clear();
    };
    // Replays the open tags from oldest to newest over the base style, so the innermost one of a
    // kind wins. After red then blue, closing blue brings red back without any saved state.
    auto restore = [&] {
        color = baseColor;
        size = baseSize;
        italic = baseItalic;
        bold = baseBold;
        for (const auto& s : stack) {
            if (s.kind == TagKind::Color) color = s.color;
            if (s.kind == TagKind::Size) size = s.size;
            if (s.kind == TagKind::Italic) italic = true;
            if (s.kind == TagKind::Bold) bold = true;
        }
    };

    for (size_t i = 0; i < source.size();) {
        char c = source[i];
        if (c == '\n' || c == '\r') {
            flush();
            // The break keeps the current size, which TextLayout uses as the height of an empty
            // line.
            runs.push_back(TextRun{"", color, size, italic, bold, true});
            // A "\r\n" pair counts as one break.
            i += (c == '\r' && i + 1 < source.size() && source[i + 1] == '\n') ? 2 : 1;
            continue;
        }
        if (rich && c == '<') {
            Tag tag;
            size_t len = readTag(source, i, tag);
            if (len > 0) {
                if (!tag.closing) {
                    flush();
                    TextColor tint = tag.color;
                    // The text's own alpha still applies, so fading a text fades its coloured words too.
                    tint.a *= baseColor.a;
                    stack.push_back(Style{tag.kind, tint, tag.size, true});
                    restore();
                    i += len;
                    continue;
                }
                // A closer ends the innermost open tag of its kind; without one it is literal text.
                bool closed = false;
                // Searches from the newest tag and may remove one from the middle, so crossed tags
                // work: in <b><i>x</b>y</i> the y is italic but no longer bold.
                for (size_t k = stack.size(); k-- > 0 && !closed;) {
                    if (stack[k].kind != tag.kind) continue;
                    flush();
                    stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(k));
                    restore();
                    closed = true;
                }
                if (closed) {
                    i += len;
                    continue;
                }
            }
        }
        // When a '<' did not form a usable tag, just that character is taken as text and the scan
        // resumes right behind it.
        pending.push_back(c);
        ++i;
    }
    flush();
    return runs;
}

// Colour and size passed here do not affect the result. Line breaks of either form come out as
// "\n".
std::string RichText::plainText(std::string_view source) {
    std::string out;
    for (const auto& run : parse(source, TextColor{}, 14))
        out += run.newline ? std::string("\n") : run.text;
    return out;
}

} // namespace platform
