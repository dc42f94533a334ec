// The placeholder pictures of the UI kit: a symbol per word, buttons, tabs, panels and bars.
#include <cmath>
#include <string>

#include "content/ArtCanvas.h"
#include "content/PlaceholderArtParts.h"
#include "core/Contrast.h"
#include "platform/PixelImage.h"

namespace placeholder {
namespace {

// ---- the UI kit -------------------------------------------------------------------------------------

// A symbol instead of a word, so that a picture reads the same in every language: picked by a word of
// the picture's name (upper case, as labelOf gives it), a star for any other.
void symbol(ArtCanvas& c, std::string_view name, float cx, float cy, float s, ArtColor ink) {
    // The symbol keeps to a box of side s around (cx, cy). Shapes are placed in fractions of its
    // half side h, with y growing downwards, so they hold their proportions at different sizes;
    // only a few corner radii are fixed in pixels. The first matching word wins, so the order of
    // the tests matters: "BUTTON JOB REFRESH" has to reach REFRESH before the plain JOB case would
    // take it.
    const float h = s / 2;
    auto has = [&](std::string_view word) { return contains(name, word); };
    if (has("MEDAL")) {
        c.fillPolygon({cx - h * 0.5f, cy - h, cx - h * 0.1f, cy - h, cx - h * 0.2f, cy, cx - h * 0.6f, cy},
                      ink);
        c.fillPolygon({cx + h * 0.1f, cy - h, cx + h * 0.5f, cy - h, cx + h * 0.6f, cy, cx + h * 0.2f, cy},
                      ink);
        c.fillCircle(cx, cy + h * 0.3f, h * 0.62f, ink);
    } else if (has("ACHIEVEMENT")) {
        c.fillEllipse(cx, cy - h * 0.35f, h * 0.7f, h * 0.55f, ink);
        c.fillRect(cx - h * 0.12f, cy, cx + h * 0.12f, cy + h * 0.6f, ink);
        c.fillRoundRect(cx - h * 0.5f, cy + h * 0.55f, cx + h * 0.5f, cy + h * 0.85f, 2, ink);
    } else if (has("GUARDIAN")) {
        c.fillPolygon({cx - h * 0.75f, cy - h * 0.8f, cx + h * 0.75f, cy - h * 0.8f, cx + h * 0.75f, cy, cx,
                       cy + h * 0.9f, cx - h * 0.75f, cy},
                      ink);
    } else if (has("EQUIPMENT")) {
        c.line(cx - h * 0.7f, cy + h * 0.7f, cx + h * 0.7f, cy - h * 0.7f, h * 0.22f, ink);
        c.line(cx - h * 0.6f, cy + h * 0.1f, cx - h * 0.1f, cy + h * 0.6f, h * 0.2f, ink);
    } else if (has("JOB") && has("COLLECT")) {
        // A tick, drawn only when both words are present; with JOB alone the name has to fall
        // through to the briefcase below.
        c.line(cx - h * 0.7f, cy, cx - h * 0.15f, cy + h * 0.55f, h * 0.25f, ink);
        c.line(cx - h * 0.15f, cy + h * 0.55f, cx + h * 0.75f, cy - h * 0.55f, h * 0.25f, ink);
    } else if (has("REFRESH") || has("REBIRTH")) {
        c.ring(cx, cy, h * 0.7f, h * 0.22f, ink);
        c.fillPolygon(
            {cx + h * 0.35f, cy - h * 0.95f, cx + h * 1.0f, cy - h * 0.6f, cx + h * 0.35f, cy - h * 0.25f},
            ink);
    } else if (has("JOB")) {
        c.fillRoundRect(cx - h * 0.85f, cy - h * 0.45f, cx + h * 0.85f, cy + h * 0.7f, 4, ink);
        c.ring(cx, cy - h * 0.5f, h * 0.3f, h * 0.12f, ink);
    } else if (has("SHOP")) {
        c.fillPolygon({cx - h * 0.75f, cy - h * 0.3f, cx + h * 0.75f, cy - h * 0.3f, cx + h * 0.6f,
                       cy + h * 0.8f, cx - h * 0.6f, cy + h * 0.8f},
                      ink);
        c.ring(cx, cy - h * 0.35f, h * 0.38f, h * 0.12f, ink);
    } else if (has("OPTION")) {
        for (int i = 0; i < 8; ++i) {
            // Eight teeth, 45 degrees apart. Their centres lie at 0.72h and their radius is 0.2h,
            // so they reach 0.92h and stay inside the box.
            float a = i * kPi / 4;
            c.fillCircle(cx + std::cos(a) * h * 0.72f, cy + std::sin(a) * h * 0.72f, h * 0.2f, ink);
        }
        c.ring(cx, cy, h * 0.55f, h * 0.25f, ink);
    } else if (has("STATS")) {
        // Three bars on a common foot at 0.8h, each 0.4h wide and 0.6h after the last. The tops
        // rise from 0.4h below the centre (i = 0) through the centre to 0.4h above it (i = 2).
        for (int i = 0; i < 3; ++i)
            c.fillRect(cx - h * 0.8f + i * h * 0.6f, cy + h * (0.4f - 0.4f * i), cx - h * 0.4f + i * h * 0.6f,
                       cy + h * 0.8f, ink);
    } else if (has("REORDER")) {
        c.fillPolygon(
            {cx - h * 0.8f, cy - h * 0.1f, cx - h * 0.35f, cy - h * 0.8f, cx + h * 0.1f, cy - h * 0.1f}, ink);
        c.fillPolygon(
            {cx - h * 0.1f, cy + h * 0.1f, cx + h * 0.8f, cy + h * 0.1f, cx + h * 0.35f, cy + h * 0.8f}, ink);
    } else if (has("DAILY")) {
        c.fillRoundRect(cx - h * 0.8f, cy - h * 0.35f, cx + h * 0.8f, cy + h * 0.8f, 3, ink);
        // The ribbon takes a darker shade, because in the plain ink it would vanish into the box
        // under it.
        c.fillRect(cx - h * 0.12f, cy - h * 0.35f, cx + h * 0.12f, cy + h * 0.8f, ink.scaled(0.6f));
        c.fillEllipse(cx - h * 0.3f, cy - h * 0.55f, h * 0.3f, h * 0.18f, ink);
        c.fillEllipse(cx + h * 0.3f, cy - h * 0.55f, h * 0.3f, h * 0.18f, ink);
    } else if (has("CLOSE")) {
        c.line(cx - h * 0.6f, cy - h * 0.6f, cx + h * 0.6f, cy + h * 0.6f, h * 0.25f, ink);
        c.line(cx - h * 0.6f, cy + h * 0.6f, cx + h * 0.6f, cy - h * 0.6f, h * 0.25f, ink);
    } else if (has("RUN")) {
        c.fillPolygon({cx - h * 0.9f, cy, cx - h * 0.2f, cy - h * 0.7f, cx - h * 0.2f, cy + h * 0.7f}, ink);
        c.fillRect(cx - h * 0.25f, cy - h * 0.25f, cx + h * 0.9f, cy + h * 0.25f, ink);
    } else if (has("DIAMOND")) {
        c.fillPolygon({cx, cy - h * 0.8f, cx + h * 0.8f, cy - h * 0.2f, cx, cy + h * 0.9f, cx - h * 0.8f,
                       cy - h * 0.2f},
                      ink);
    } else if (has("WATCH")) {
        // The screen is half transparent so that the solid triangle, drawn in the same ink, stands
        // out on it.
        c.fillRoundRect(cx - h * 0.9f, cy - h * 0.6f, cx + h * 0.9f, cy + h * 0.6f, 4, ink.withAlpha(0.5f));
        c.fillPolygon({cx - h * 0.3f, cy - h * 0.4f, cx + h * 0.45f, cy, cx - h * 0.3f, cy + h * 0.4f}, ink);
    } else if (has("COSTUME")) {
        c.fillPolygon({cx - h * 0.3f, cy - h * 0.8f, cx + h * 0.3f, cy - h * 0.8f, cx + h * 0.8f,
                       cy + h * 0.8f, cx - h * 0.8f, cy + h * 0.8f},
                      ink);
    } else {
        c.star(cx, cy, h * 0.8f, h * 0.36f, 5, ink);
    }
}

// Relative luminance a face may reach for white and golden captions to stand out 3:1 on it, sheen included.
constexpr float kCaptionFace = 0.16f;

// The face darkened, its hue kept, until its luminance is at most `brightest`.
ArtColor noBrighterThan(ArtColor col, float brightest) {
    // Scaling the three channels together keeps the hue, at 5% less per round. The limit has to be
    // above zero, since scaling only approaches black. At 0.16 a white caption has (1 + 0.05) /
    // (0.16 + 0.05) = 5:1 on the bare face, which leaves room for the sheen and for gold.
    while (contrast::luminance(col.r, col.g, col.b) > brightest)
        col = col.scaled(0.95f);
    return col;
}

// A disabled face is dark grey for light captions, or light grey (`lightWhenDisabled`) for dark ones.
void drawButton(ArtCanvas& c, std::string_view label, ArtColor col, bool selected, bool disabled,
                float brightest = kCaptionFace, bool lightWhenDisabled = false) {
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // The disabled greys replace the family colour altogether and skip the luminance limit; only
    // an enabled face is darkened to fit its captions.
    if (disabled)
        col = lightWhenDisabled ? ArtColor::rgb(0xb4b4b4) : ArtColor::rgb(0x444444);
    else
        col = noBrighterThan(col, brightest);
    // The dark shape goes down first and the face over it stops 4 pixels higher, which leaves a
    // dark lip along the bottom. On a 64 pixel button the face covers 0 to 60, so callers centre
    // their symbols at y = 30, not 32.
    c.fillRoundRect(0, 2, w, h, h * 0.3f, col.scaled(0.55f));
    c.fillRoundRect(0, 0, w, h - 4, h * 0.3f, col);
    // This white film lightens the upper part of the face after the luminance limit was applied,
    // so a stronger sheen would eat into the contrast of the captions.
    c.fillRoundRect(4, 3, w - 4, h * 0.42f, h * 0.2f, kWhite.withAlpha(0.1f));
    if (selected) {
        c.fillRoundRect(0, 0, w, 4, 2, kWhite);
        c.fillRoundRect(0, h - 6, w, h - 2, 2, kWhite);
    }
    (void)label;
}

void drawTab(ArtCanvas& c, std::string_view label, ArtColor col, bool selected) {
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // With the value of 0.85 that drawUi gives its colours, the selected face comes to about 0.98,
    // still below full brightness; a larger factor would push the strongest channel past 1.
    ArtColor face = selected ? col.scaled(1.15f) : col.scaled(0.6f);
    // The shape runs 20 pixels past the bottom edge, more than its corner radius of 14, so the
    // lower corners fall outside the picture and the tab ends in a straight edge. An unselected
    // tab starts 8 pixels lower and looks shorter.
    c.fillRoundRect(2, selected ? 0.0f : 8.0f, w - 2, h + 20, 14, face);
    if (selected) c.fillRoundRect(2, 0, w - 2, 5, 3, kWhite);
    symbol(c, label, w / 2, h * 0.55f, h * 0.5f, selected ? kWhite : kWhite.withAlpha(0.75f));
}

} // namespace

// The tests expect the name without its "UI/" folder. Each branch opens one canvas of its own size
// on `out`, and the first match wins, so special names stand before their wider family: button_job
// and button_plain_ before button_, halloween_gold_trade before halloween_. The last branch takes
// whatever is left, so the result is true for every name.
bool drawUi(std::string_view name, platform::PixelImage& out) {
    // "_nonactive" does not count as selected: it ends in "active", but the letter before that is
    // an n, not an underscore.
    bool selected = endsWith(name, "_selected") || endsWith(name, "_active");
    bool disabled = endsWith(name, "_disabled") || endsWith(name, "_nonactive") || endsWith(name, "_bw");
    std::string_view base = name;
    // Each suffix is tried once, in this order. Without its state, "button_fight_boss_disabled"
    // becomes "button_fight_boss", so both pictures get the same hue and symbol.
    for (std::string_view suffix : {"_selected", "_disabled", "_nonactive", "_active", "_color", "_bw"})
        if (endsWith(base, suffix)) base.remove_suffix(suffix.size());
    // The hue comes from a fixed hash of the base name, so a picture keeps its colour from one run
    // to the next.
    ArtColor col = ArtColor::hsv(hueOf(base), 0.6f, 0.85f);

    if (startsWith(name, "tab_")) {
        ArtCanvas c(out, 90, 80);
        drawTab(c, labelOf(base, "tab_"), col, selected);
    } else if (startsWith(name, "button_job")) {
        // The job rows' buttons: a plain wide face, captioned by the row in the player's language. The
        // collect face is light, so the tint of a finished job shows in its own colour.
        ArtCanvas c(out, 180, 64);
        const bool collect = contains(name, "collect");
        // A limit of 1 leaves the light collect face as it is, and the last argument keeps it
        // light when disabled too.
        drawButton(c, "", collect ? ArtColor::rgb(0xe4e4e4) : col, selected, disabled,
                   collect ? 1.0f : kCaptionFace, collect);
        symbol(c, labelOf(base), 90, 30, 44, collect ? ArtColor::rgb(0x3a6e3f) : kWhite);
    } else if (startsWith(name, "button_plain_")) {
        // A wide face for buttons that carry their own text: "button_plain_" and a colour word.
        // Sand and sky are light faces for dark captions.
        struct Face {
            std::string_view word;
            uint32_t rgb;
            bool light;
        } faces[] = {{"green", 0x3fae4f, false},  {"gold", 0xd99a26, false}, {"purple", 0x8e5cd9, false},
                     {"blue", 0x3f7fd9, false},   {"sand", 0xe8c878, true},  {"sky", 0x8cc8f0, true}};
        // A colour word that is not in the table keeps the hue of its name and is treated as a
        // dark face for light captions.
        ArtColor face = col;
        bool light = false;
        // 13 is the length of "button_plain_". Comparing the base, not the name, lets
        // "button_plain_gold_selected" still find "gold".
        for (const Face& f : faces)
            if (base.substr(13) == f.word) face = ArtColor::rgb(f.rgb), light = f.light;
        ArtCanvas c(out, 180, 64);
        drawButton(c, "", face, selected, disabled, light ? 1.0f : kCaptionFace, light);
    } else if (startsWith(name, "button_") || startsWith(name, "medal_upgrade_button")) {
        std::string label = labelOf(base, "button_");
        // Cuts the 4 characters of " TAB", so that "COSTUME TAB" becomes "COSTUME".
        if (endsWith(label, " TAB")) label.resize(label.size() - 4);
        bool wide = contains(name, "fight") || contains(name, "run") || startsWith(name, "medal_upgrade");
        // Looked for anywhere in the name, because "button_diamond_tab_selected" has its state
        // after the word.
        if (contains(name, "_tab")) {
            ArtCanvas c(out, 110, 64);
            drawTab(c, label, col, selected);
        } else if (wide) {
            ArtCanvas c(out, 180, 64);
            // The fight-boss and level-up buttons carry texts of their own.
            const bool ownText = startsWith(name, "medal_upgrade") || contains(name, "fight");
            // The fight-boss face carries white words on the battle and the medal popup's dark brown
            // upgrade caption: a middle green that both read on, and a light grey when disabled.
            const bool fight = contains(name, "fight");
            // Wide buttons share one green instead of a hue of their own. The higher limit of 0.24
            // on the fight face still gives white (1 + 0.05) / (0.24 + 0.05), about 3.6:1, before
            // the sheen.
            drawButton(c, "", ArtColor::rgb(0x3fae4f), selected, disabled, fight ? 0.24f : kCaptionFace, fight);
            if (!ownText) symbol(c, label, 90, 30, 44, kWhite);
        } else {
            // The round side buttons: a square badge with the last word of the name.
            ArtCanvas c(out, 72, 72);
            drawButton(c, "", col.scaled(0.9f), selected, disabled);
            symbol(c, label, 36, 34, 40, disabled ? ArtColor::rgb(0xdddddd) : kWhite);
        }
    } else if (startsWith(name, "battle_level_progress")) {
        // The "_bw" and "_color" bars have the same size and outline, so one can lie exactly over
        // the other.
        ArtCanvas c(out, 300, 24);
        c.fillRoundRect(0, 0, 300, 24, 12, disabled ? ArtColor::rgb(0x5a5a5a) : ArtColor::rgb(0x54c45e));
        c.fillRoundRect(3, 3, 297, 11, 6, kWhite.withAlpha(0.25f));
    } else if (startsWith(name, "equipment_slot")) {
        ArtCanvas c(out, 96, 96);
        c.fillRoundRect(0, 0, 96, 96, 12, ArtColor::rgb(0xe8e8e8));
        c.fillRoundRect(5, 5, 91, 91, 9, ArtColor::rgb(0x3a3f4f));
        // The tint is painted last and covers the light frame as well as the dark inside.
        if (endsWith(name, "_selected")) c.fillRoundRect(0, 0, 96, 96, 12, ArtColor::rgb(0xffe066, 0.45f));
        if (endsWith(name, "_lock")) {
            // The shackle is a full ring whose lower half disappears into the body of the lock,
            // which starts at y = 44, just below the ring's centre.
            c.ring(48, 42, 16, 6, ArtColor::rgb(0xbbbbbb));
            c.fillRoundRect(28, 44, 68, 74, 5, ArtColor::rgb(0xbbbbbb));
        }
    } else if (name == "ui_gold" || name == "halloween_gold_trade") {
        ArtCanvas c(out, 48, 48);
        c.fillCircle(24, 24, 22, kGold.scaled(0.75f));
        c.fillCircle(24, 24, 18, kGold);
        c.ring(24, 24, 11, 3, kGold.scaled(0.6f));
    } else if (name == "ui_diamond" || name == "halloween_diamond_trade") {
        ArtCanvas c(out, 48, 48);
        ArtColor cyan = ArtColor::rgb(0x5fe3f2);
        c.fillPolygon({24, 4, 44, 18, 24, 44, 4, 18}, cyan);
        c.fillPolygon({24, 4, 32, 18, 24, 44, 16, 18}, cyan.scaled(1.2f));
    } else if (name == "ui_token" || name == "halloween_rebirth_token_trade" ||
               name == "ticket_quick_rebirth") {
        ArtCanvas c(out, 48, 48);
        c.fillCircle(24, 24, 22, ArtColor::rgb(0x7c4dff));
        c.star(24, 24, 16, 7, 6, ArtColor::rgb(0xd1c4ff));
    } else if (name == "ui_refinestone") {
        ArtCanvas c(out, 48, 48);
        c.fillPolygon({24, 4, 42, 20, 24, 44, 6, 20}, ArtColor::rgb(0x49a6ff));
    } else if (name == "ui_emptymedal") {
        ArtCanvas c(out, 48, 48);
        c.ring(24, 24, 22, 4, ArtColor::rgb(0x9aa0ad));
    } else if (startsWith(name, "popup_medal_toggle")) {
        // A tab of the medal details; its label is a text of its own.
        ArtCanvas c(out, 90, 44);
        c.fillRoundRect(0, 0, 90, 44, 12,
                        selected ? noBrighterThan(ArtColor::rgb(0x3fae4f), kCaptionFace) : ArtColor::rgb(0xc9b48a));
        c.fillRoundRect(3, 3, 87, 16, 8, kWhite.withAlpha(0.2f));
    } else if (startsWith(name, "halloween_")) {
        ArtCanvas c(out, 64, 64);
        ArtColor orange = ArtColor::rgb(0xff8a1f);
        // The name's own hue is mixed into the orange, so that the pictures of this family differ
        // a little from each other.
        c.fillEllipse(32, 36, 26, 22, orange.mixed(col, 0.3f));
        // The body's top is at 36 - 22 = 14 and the stalk reaches down to 16, so no gap shows
        // between them.
        c.fillRect(29, 8, 35, 16, ArtColor::rgb(0x3d7a2a));
    } else if (startsWith(name, "lunar_")) {
        // The late-January decoration: a red ornament on its string, a paper lantern and its glow.
        const ArtColor red = ArtColor::rgb(0xd62828), gold = ArtColor::rgb(0xffc94a);
        if (name == "lunar_ornament") {
            ArtCanvas c(out, 56, 110);
            c.fillRect(27, 0, 29, 40, gold);
            c.fillPolygon({28, 36, 52, 62, 28, 88, 4, 62}, red);
            c.fillPolygon({28, 46, 42, 62, 28, 78, 14, 62}, gold.withAlpha(0.8f));
            c.fillRect(24, 88, 32, 108, gold);
        } else if (name == "lunar_lantern_glow") {
            ArtCanvas c(out, 56, 72);
            // The glow is 12 pixels wider and higher than the lantern below. Centred on each other
            // they are offset by 6, which puts the lantern's body centre (22, 32) at (28, 38), the
            // centre of the bright core.
            c.fillEllipse(28, 36, 27, 34, gold.withAlpha(0.45f));
            c.fillEllipse(28, 38, 18, 22, ArtColor::rgb(0xfff1a8, 0.9f));
        } else {
            ArtCanvas c(out, 44, 60);
            c.fillRect(14, 0, 30, 8, gold);
            c.fillEllipse(22, 32, 21, 22, red.scaled(0.7f));
            c.fillRect(14, 52, 30, 60, gold);
        }
    } else if (startsWith(name, "store_") || startsWith(name, "shopitem_")) {
        ArtCanvas c(out, 120, 120);
        ArtColor card = startsWith(name, "shopitem_") ? (contains(name, "gold")     ? kGold
                                                         : contains(name, "purple") ? ArtColor::rgb(0xa45cff)
                                                                                    : ArtColor::rgb(0x4d8dff))
                                                      : col;
        c.fillRoundRect(0, 0, 120, 120, 14, card.scaled(0.6f));
        c.fillRoundRect(5, 5, 115, 115, 11, card);
        // The hash gives the star 3 to 7 points, so that cards of the same colour can still be
        // told apart.
        c.star(60, 60, 34, 16, 3 + static_cast<int>(hashOf(name) % 5), kWhite.withAlpha(0.75f));
    } else if (endsWith(name, "_icon")) {
        ArtCanvas c(out, 48, 48);
        c.fillCircle(24, 24, 22, col);
        c.star(24, 24, 14, 6, 3 + static_cast<int>(hashOf(base) % 5), kWhite.withAlpha(0.85f));
    } else {
        // Names such as "icon_double_attack" end up here: they begin with the word icon, while the
        // test above wants it at the end.
        ArtCanvas c(out, 128, 64);
        drawButton(c, labelOf(base), col, selected, disabled);
    }
    return true;
}

} // namespace placeholder
