/*
 * Draws a picture in code for an asset path such as "enemy/Treasure_Chest". The entry point at the
 * end splits the path at the slash, makes a canvas of the family's size and hands it to that
 * family's drawing function. Most of these take their hue, and often a shape or a star's point
 * count, from the name, so new names need no table entry. Later shapes cover earlier ones, so the
 * order of the calls is the stacking order. Heroine and chest use fixed pixel positions, while
 * most others scale with the canvas.
 */
#include "content/PlaceholderArt.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

#include "content/ArtCanvas.h"
#include "content/PlaceholderArtParts.h"

using namespace placeholder;

namespace {

// ---- heroine ----------------------------------------------------------------------------------------

enum class Pose { Idle, Run, Attack1, Attack2, Dash };

// Splits a frame name into costume prefix, pose and step: "hero_attack_1_2" gives "hero", Attack1
// and 2. The outputs are written only on a match. The name must be longer than the suffix, so the
// prefix is never empty. No suffix ends with another, so their order doesn't matter.
bool parseHeroFrame(std::string_view name, std::string& prefix, Pose& pose, int& step) {
    struct Suffix {
        std::string_view text;
        Pose pose;
        int step;
    } suffixes[] = {
        {"_idle_1", Pose::Idle, 1},        {"_run_1", Pose::Run, 1},
        {"_run_2", Pose::Run, 2},          {"_run_3", Pose::Run, 3},
        {"_attack_1_1", Pose::Attack1, 1}, {"_attack_1_2", Pose::Attack1, 2},
        {"_attack_1_3", Pose::Attack1, 3}, {"_attack_2_1", Pose::Attack2, 1},
        {"_attack_2_2", Pose::Attack2, 2}, {"_attack_2_3", Pose::Attack2, 3},
        {"_dash", Pose::Dash, 1},
    };
    for (const auto& s : suffixes) {
        if (name.size() > s.text.size() && endsWith(name, s.text)) {
            prefix = std::string(name.substr(0, name.size() - s.text.size()));
            pose = s.pose;
            step = s.step;
            return true;
        }
    }
    return false;
}

void drawHero(ArtCanvas& c, const std::string& prefix, Pose pose, int step) {
    ArtColor outfit = ArtColor::hsv(hueOf(prefix), 0.65f, 0.9f);
    if (prefix == "hero") outfit = ArtColor::rgb(0xe0483e);
    // Half a turn from the outfit's hue, for contrast. The sum may pass 1, since hsv wraps it.
    ArtColor hair = ArtColor::hsv(hueOf(prefix) + 0.5f, 0.5f, 0.45f);
    // Pixels the body shifts to the right. The head moves 1.4 times as far and the feet 0.3 times,
    // so a dash tilts the figure: head 19.6, body 14, feet 4.2.
    const float lean = pose == Pose::Dash ? 14.0f : pose == Pose::Run ? 5.0f : 0.0f;
    const float hipX = 80, hipY = 112;
    // Legs: running swings them by phase, the kick lifts the front leg.
    float phase = pose == Pose::Run ? (step - 2) * 0.55f : 0.0f;
    // A positive angle puts the foot behind the hip, a negative one in front. Run steps 1, 2 and 3
    // give phases -0.55, 0 and 0.55, and the legs take opposite signs, so they cross in the middle
    // frame.
    float backAngle = pose == Pose::Dash ? 0.9f : -phase, frontAngle = pose == Pose::Dash ? -0.5f : phase;
    // Steps 1 to 3 give -0.75, -1.2 and -1.65. The last is just past a quarter turn, so the foot
    // ends slightly above the hip.
    if (pose == Pose::Attack2) frontAngle = -0.3f - 0.45f * step;
    auto leg = [&](float angle, const ArtColor& col) {
        float fx = hipX + std::sin(-angle) * 34 + lean * 0.3f, fy = hipY + std::cos(angle) * 34;
        c.line(hipX, hipY, fx, fy, 11, col);
        c.fillEllipse(fx + 4, fy + 2, 9, 5, kInk);
    };
    // The back leg goes first and darker, so the front one overlaps it.
    leg(backAngle, outfit.scaled(0.6f));
    leg(frontAngle, outfit.scaled(0.8f));
    // Speed lines behind the heroine, who faces right. They start at x = 8 and end at 40, 34, 28
    // and 22 going down.
    if (pose == Pose::Dash)
        for (int i = 0; i < 4; ++i)
            c.line(8, 60.0f + i * 16, 40.0f - i * 6, 60.0f + i * 16, 3, kWhite.withAlpha(0.7f));
    // Body and skirt.
    c.fillPolygon(
        {hipX - 22 + lean, hipY + 6, hipX + 22 + lean, hipY + 6, hipX + 10 + lean, 80, hipX - 10 + lean, 80},
        outfit);
    c.fillRoundRect(66 + lean, 66, 94 + lean, 100, 8, outfit.scaled(1.1f));
    // Head, hair and eye looking right.
    float hx = 80 + lean * 1.4f, hy = 46;
    c.fillCircle(hx - 4, hy - 4, 25, hair);
    c.fillCircle(hx, hy, 21, kSkin);
    c.fillEllipse(hx - 6, hy - 14, 20, 9, hair);
    c.fillEllipse(hx - 20, hy + 6, 7, 16, hair);
    c.fillEllipse(hx + 9, hy + 2, 3, 5, kInk);
    // Sword arm: raised, swinging, thrust forward over the three attack frames.
    float armAngle = -0.3f;
    // With y growing downward a negative angle points up. Steps 1 to 3 give -1.1, 0 and 1.1: sword
    // raised, level, then lowered.
    if (pose == Pose::Attack1) armAngle = -2.2f + 1.1f * step;
    if (pose == Pose::Dash) armAngle = 0.6f;
    float sx = 82 + lean, sy = 74;
    float ex = sx + std::cos(armAngle) * 18, ey = sy + std::sin(armAngle) * 18;
    c.line(sx, sy, ex, ey, 8, kSkin);
    float tx = ex + std::cos(armAngle) * 52, ty = ey + std::sin(armAngle) * 52;
    c.line(ex, ey, tx, ty, 6, ArtColor::rgb(0xdfe6ee));
    c.line(ex - std::sin(armAngle) * 8, ey + std::cos(armAngle) * 8, ex + std::sin(armAngle) * 8,
           ey - std::cos(armAngle) * 8, 4, kGold);
    // The band covers radii 54 to 58 around the hand, just outside the blade's tip at 52.
    if (pose == Pose::Attack1 && step == 2) c.ring(ex, ey, 58, 4, kWhite.withAlpha(0.6f));
}

// ---- monsters ---------------------------------------------------------------------------------------

void drawChest(ArtCanvas& c) {
    ArtColor wood = ArtColor::rgb(0x9a5b2b);
    c.fillRoundRect(20, 60, 140, 130, 6, wood);
    // The lid is wider than the box and overlaps it from y = 60 to 72, so it must come after it.
    // The gold band then covers the seam.
    c.fillRoundRect(16, 40, 144, 72, 14, wood.scaled(1.15f));
    c.fillRect(16, 66, 144, 74, kGold);
    c.fillRect(74, 40, 86, 130, kGold);
    c.fillRoundRect(70, 62, 90, 86, 4, kGold.scaled(0.8f));
}

void drawMonster(ArtCanvas& c, std::string_view name) {
    uint32_t h = hashOf(name);
    ArtColor body = ArtColor::hsv(hueOf(name), 0.55f + (h % 7) * 0.05f, 0.8f);
    float cx = c.width() / 2.0f, cy = c.height() * 0.55f, r = c.width() * 0.33f;
    // Taken from higher bits than the saturation and height, which use the low end of the hash.
    // Shape 0 adds nothing to the body.
    int shape = static_cast<int>((h >> 8) % 4);
    // Spikes, horns and wings are drawn before the body, which hides their inner ends.
    if (shape == 1) c.star(cx, cy, r * 1.25f, r * 0.9f, 9, body.scaled(0.75f)); // spiky
    if (shape == 2) {                                                           // horns
        c.fillPolygon(
            {cx - r * 0.8f, cy - r * 0.4f, cx - r * 0.5f, cy - r * 1.5f, cx - r * 0.2f, cy - r * 0.7f},
            kWhite.scaled(0.9f));
        c.fillPolygon(
            {cx + r * 0.8f, cy - r * 0.4f, cx + r * 0.5f, cy - r * 1.5f, cx + r * 0.2f, cy - r * 0.7f},
            kWhite.scaled(0.9f));
    }
    if (shape == 3) { // wings
        c.fillEllipse(cx - r * 1.1f, cy - r * 0.3f, r * 0.6f, r * 0.3f, body.scaled(0.6f));
        c.fillEllipse(cx + r * 1.1f, cy - r * 0.3f, r * 0.6f, r * 0.3f, body.scaled(0.6f));
    }
    c.fillEllipse(cx - r * 0.5f, cy + r * 0.95f, r * 0.3f, r * 0.16f, body.scaled(0.5f));
    c.fillEllipse(cx + r * 0.5f, cy + r * 0.95f, r * 0.3f, r * 0.16f, body.scaled(0.5f));
    c.fillEllipse(cx, cy, r, r * (0.85f + (h % 5) * 0.05f), body);
    c.fillEllipse(cx + r * 0.2f, cy + r * 0.25f, r * 0.55f, r * 0.4f, body.scaled(1.15f));
    // Monsters face left, toward the heroine.
    for (float ex : {cx - r * 0.45f, cx + r * 0.05f}) {
        c.fillCircle(ex, cy - r * 0.25f, r * 0.2f, kWhite);
        c.fillCircle(ex - r * 0.06f, cy - r * 0.22f, r * 0.1f, kInk);
    }
    c.fillEllipse(cx - r * 0.25f, cy + r * 0.3f, r * 0.3f, r * 0.1f, kInk.withAlpha(0.8f));
    // The same name test picks the larger canvas in draw, so change both together. At 200 pixels
    // the star's tip is at about y = 11, still inside the picture.
    if (contains(name, "boss") || contains(name, "Boss"))
        c.star(cx, cy - r * 1.15f, r * 0.35f, r * 0.17f, 5, kGold);
}

// ---- round icons, badges, cards ---------------------------------------------------------------------

void drawMedal(ArtCanvas& c, std::string_view name) {
    float cx = c.width() / 2.0f, cy = c.height() / 2.0f, r = c.width() * 0.46f;
    if (name == "medal_empty") {
        c.fillCircle(cx, cy, r, ArtColor::rgb(0x555a66, 0.8f));
        c.ring(cx, cy, r, 4, ArtColor::rgb(0x9aa0ad));
        c.label("?", cx, cy, r, 5, kWhite);
        return;
    }
    c.fillCircle(cx, cy, r, kGold.scaled(0.8f));
    c.fillCircle(cx, cy, r * 0.84f, ArtColor::hsv(hueOf(name), 0.6f, 0.85f));
    c.ring(cx, cy, r * 0.84f, 3, kGold);
    c.fillEllipse(cx, cy - r * 0.15f, r * 0.35f, r * 0.3f, kWhite.withAlpha(0.35f));
    // Each medal its own mark: a star with as many points as its name picks.
    c.star(cx, cy + r * 0.2f, r * 0.38f, r * 0.17f, 3 + static_cast<int>(hashOf(name) % 5),
           kWhite.withAlpha(0.8f));
}

void drawSkill(ArtCanvas& c, std::string_view name) {
    // The width serves for both axes, here and in the item, toy, equipment and achievement
    // drawings, so they need square canvases.
    float w = static_cast<float>(c.width());
    bool placeholder = name == "placeholder";
    ArtColor col = placeholder ? ArtColor::rgb(0x777777) : ArtColor::hsv(hueOf(name), 0.7f, 0.9f);
    c.fillRoundRect(2, 2, w - 2, w - 2, 16, ArtColor::rgb(0x242838));
    c.fillRoundRect(6, 6, w - 6, w - 6, 13, col.scaled(0.45f));
    if (placeholder) {
        c.label("?", w / 2, w / 2, w, 6, kWhite);
        return;
    }
    int points = 4 + static_cast<int>(hashOf(name) % 4);
    c.star(w / 2, w / 2, w * 0.34f, w * 0.15f, points, col);
    c.fillCircle(w / 2, w / 2, w * 0.08f, kWhite.withAlpha(0.7f));
}

void drawShieldCard(ArtCanvas& c, std::string_view name, std::string_view drop) {
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    ArtColor col = ArtColor::hsv(hueOf(name), 0.55f, 0.85f);
    // The same five-cornered outline is drawn twice, the larger and darker one first, which leaves
    // a rim. On a 110-pixel card the rim is 6.6 pixels wide at the sides.
    c.fillPolygon({w * 0.1f, h * 0.08f, w * 0.9f, h * 0.08f, w * 0.9f, h * 0.5f, w * 0.5f, h * 0.95f,
                   w * 0.1f, h * 0.5f},
                  col.scaled(0.6f));
    c.fillPolygon({w * 0.16f, h * 0.14f, w * 0.84f, h * 0.14f, w * 0.84f, h * 0.48f, w * 0.5f, h * 0.86f,
                   w * 0.16f, h * 0.48f},
                  col);
    (void)drop;
    c.star(w * 0.5f, h * 0.42f, w * 0.2f, w * 0.09f, 3 + static_cast<int>(hashOf(name) % 5),
           kWhite.withAlpha(0.8f));
}

void drawCostume(ArtCanvas& c, std::string_view name) {
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    ArtColor col = ArtColor::hsv(hueOf(name), 0.6f, 0.9f);
    // The ten corners follow the outline from the left of the collar, and fillPolygon joins them
    // in this order. They mirror around 0.5, as 0.95 and 0.05 do for the sleeves, so move them in
    // pairs.
    c.fillPolygon({w * 0.3f,  h * 0.1f,  w * 0.7f,  h * 0.1f,  w * 0.95f, h * 0.3f,  w * 0.82f,
                   h * 0.45f, w * 0.72f, h * 0.38f, w * 0.75f, h * 0.9f,  w * 0.25f, h * 0.9f,
                   w * 0.28f, h * 0.38f, w * 0.18f, h * 0.45f, w * 0.05f, h * 0.3f},
                  col);
    c.fillEllipse(w * 0.5f, h * 0.12f, w * 0.12f, h * 0.06f, col.scaled(0.5f));
}

void drawItem(ArtCanvas& c, std::string_view name) {
    float w = static_cast<float>(c.width());
    ArtColor col = ArtColor::hsv(hueOf(name), 0.6f, 0.95f);
    c.fillCircle(w / 2, w / 2, w * 0.44f, col.scaled(0.55f));
    c.fillCircle(w / 2, w / 2, w * 0.38f, col);
    c.fillEllipse(w * 0.42f, w * 0.36f, w * 0.14f, w * 0.09f, kWhite.withAlpha(0.5f));
}

void drawToy(ArtCanvas& c, std::string_view name) {
    float w = static_cast<float>(c.width());
    ArtColor col = ArtColor::hsv(hueOf(name), 0.6f, 0.9f);
    c.fillRoundRect(w * 0.12f, w * 0.3f, w * 0.88f, w * 0.9f, 6, col);
    c.fillRect(w * 0.44f, w * 0.3f, w * 0.56f, w * 0.9f, kGold);
    // Drawn after the ribbon, so the lid covers its top end.
    c.fillRoundRect(w * 0.08f, w * 0.22f, w * 0.92f, w * 0.38f, 4, col.scaled(1.2f));
    c.fillEllipse(w * 0.38f, w * 0.16f, w * 0.12f, w * 0.08f, kGold);
    c.fillEllipse(w * 0.62f, w * 0.16f, w * 0.12f, w * 0.08f, kGold);
}

void drawEquipment(ArtCanvas& c, std::string_view name) {
    float w = static_cast<float>(c.width());
    if (name == "refine_stone") {
        ArtColor blue = ArtColor::rgb(0x49a6ff);
        c.fillPolygon({w * 0.5f, w * 0.08f, w * 0.88f, w * 0.4f, w * 0.5f, w * 0.92f, w * 0.12f, w * 0.4f},
                      blue);
        // Shares its top and bottom tips with the full stone but is narrower, so it reads as a lit
        // front face.
        c.fillPolygon({w * 0.5f, w * 0.08f, w * 0.66f, w * 0.4f, w * 0.5f, w * 0.92f, w * 0.34f, w * 0.4f},
                      blue.scaled(1.25f));
        return;
    }
    ArtColor blade = ArtColor::hsv(hueOf(name), 0.25f, 0.95f);
    c.line(w * 0.22f, w * 0.78f, w * 0.82f, w * 0.18f, w * 0.12f, blade);
    // Blade and grip lie on the diagonal where x + y = w. The guard is centred on it at (0.28,
    // 0.72) and runs at a right angle to it.
    c.line(w * 0.16f, w * 0.6f, w * 0.4f, w * 0.84f, w * 0.07f, kGold);
    c.line(w * 0.1f, w * 0.9f, w * 0.26f, w * 0.74f, w * 0.07f, ArtColor::rgb(0x6b3f1d));
}

void drawAchievement(ArtCanvas& c, std::string_view name) {
    float w = static_cast<float>(c.width());
    std::string_view kind = name, number;
    // Cuts at the last underscore, so "a_b_3" has the kind "a_b" and names that differ only in the
    // last part share a colour. Without an underscore the whole name is the kind.
    size_t us = name.rfind('_');
    if (us != std::string_view::npos) {
        kind = name.substr(0, us);
        number = name.substr(us + 1);
    }
    ArtColor col = ArtColor::hsv(hueOf(kind), 0.6f, 0.85f);
    c.fillCircle(w / 2, w / 2, w * 0.46f, col.scaled(0.55f));
    c.fillCircle(w / 2, w / 2, w * 0.4f, col);
    c.star(w / 2, w * 0.5f, w * 0.3f, w * 0.14f, 5, kGold.withAlpha(0.9f));
    (void)number;
}

// ---- landscapes -------------------------------------------------------------------------------------

void drawBackground(ArtCanvas& c, std::string_view name) {
    struct Palette {
        std::string_view name;
        uint32_t skyTop, skyBottom, far, ground;
    } palettes[] = {
        {"forest", 0x7ec8f0, 0xd8f1ff, 0x3f8a4a, 0x5a3d22},
        {"old_temple", 0xf2b880, 0xfde6c8, 0x9b8b7a, 0x6e5a48},
        {"plains", 0x8fd3ff, 0xeaf8ff, 0x8cc85a, 0x7a6432},
        {"cold_land", 0xb9d6ef, 0xf4fbff, 0xdde9f5, 0x9fb4c8},
        {"city", 0x5c6b9c, 0xc6a8c8, 0x3c4258, 0x4a4a52},
    };
    // An unknown name keeps the first palette, and with it the forest's trees, because the
    // branches below test p->name and not name.
    const Palette* p = &palettes[0];
    for (const auto& q : palettes)
        if (q.name == name) p = &q;
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float groundY = h * 0.72f;
    c.verticalGradient(0, groundY, ArtColor::rgb(p->skyTop), ArtColor::rgb(p->skyBottom));
    // Everything repeats a whole number of times across the width, so pieces placed side by side tile.
    ArtColor far = ArtColor::rgb(p->far);
    for (int x = 0; x < c.width(); ++x) {
        // One turn across the width. The factors 2 and 5 must stay whole numbers, or the ridge
        // would end at another height than it starts and show a step where pieces meet. The ridge
        // stays between 0.06 and 0.26 of the height above the ground line.
        float t = x / w * 2 * kPi;
        float top = groundY - h * (0.16f + 0.06f * std::sin(t * 2) + 0.04f * std::sin(t * 5 + 1));
        for (int y = static_cast<int>(top); y < static_cast<int>(groundY); ++y)
            c.blend(x, y, far.scaled(0.85f));
    }
    if (p->name == "forest") {
        for (int i = 0; i < 8; ++i) {
            // The half step keeps objects clear of the side edges: 532 / 8 = 66.5 puts the first
            // tree at 33.25, and its crown reaches 30 to either side. The temples, bushes and
            // peaks below follow the same rule, so check the half width when changing a count.
            float x = (i + 0.5f) * w / 8;
            c.fillRect(x - 5, groundY - 50, x + 5, groundY, ArtColor::rgb(0x5a3d22));
            c.fillPolygon({x - 30, groundY - 40, x + 30, groundY - 40, x, groundY - 120}, far.scaled(0.7f));
        }
    } else if (p->name == "old_temple") {
        for (int i = 0; i < 4; ++i) {
            float x = (i + 0.5f) * w / 4;
            c.fillRect(x - 60, groundY - 110, x + 60, groundY - 96, far.scaled(0.7f));
            for (float px : {x - 45, x - 15, x + 15, x + 45})
                c.fillRect(px - 7, groundY - 96, px + 7, groundY, far);
        }
    } else if (p->name == "plains") {
        for (int i = 0; i < 10; ++i)
            c.fillEllipse((i + 0.5f) * w / 10, groundY - 6, 24, 12, far.scaled(0.75f));
    } else if (p->name == "cold_land") {
        for (int i = 0; i < 5; ++i) {
            float x = (i + 0.5f) * w / 5;
            c.fillPolygon({x - 50, groundY, x + 50, groundY, x, groundY - 130}, ArtColor::rgb(0xf8fcff));
        }
    } else if (p->name == "city") {
        for (int i = 0; i < 12; ++i) {
            // The remainder gives uneven heights that repeat on each run: 60, 97, 134, 81 and so
            // on, always below 150.
            float x = i * w / 12, bh = 60.0f + static_cast<float>((i * 37) % 90);
            c.fillRect(x + 3, groundY - bh, x + w / 12 - 3, groundY, far.scaled(0.8f + 0.05f * (i % 3)));
            for (float wy = groundY - bh + 10; wy < groundY - 12; wy += 16)
                c.fillRect(x + 10, wy, x + 16, wy + 7, ArtColor::rgb(0xffe27a, 0.8f));
        }
    }
    // Drawn after the scenery, so it covers whatever reaches below the ground line, such as the
    // lower part of the bushes.
    c.fillRect(0, groundY, w, h, ArtColor::rgb(p->ground));
    c.fillRect(0, groundY, w, groundY + 8, ArtColor::rgb(p->ground).scaled(1.3f));
}

} // namespace

// Returns false for a path without a slash, without a name after it, with an unknown family, or
// with a hero frame that doesn't parse; in these cases out is left as it was. pixelsPerUnit may
// already be set by then, so use it only after true. Only the first slash splits, and later ones
// stay in the name.
bool PlaceholderArt::draw(std::string_view path, platform::PixelImage& out, float& pixelsPerUnit) {
    size_t slash = path.find('/');
    if (slash == std::string_view::npos || slash + 1 >= path.size()) return false;
    std::string_view family = path.substr(0, slash), name = path.substr(slash + 1);
    pixelsPerUnit = kPixelsPerUnit;

    if (family == "hero") {
        std::string prefix;
        Pose pose;
        int step;
        // pose and step have no value until the parse succeeds, so this return must come before
        // they are used.
        if (!parseHeroFrame(name, prefix, pose, step)) return false;
        ArtCanvas c(out, 160, 160);
        drawHero(c, prefix, pose, step);
    } else if (family == "enemy") {
        if (name == "Treasure_Chest") {
            ArtCanvas c(out, 160, 160);
            drawChest(c);
        } else {
            bool boss = contains(name, "boss") || contains(name, "Boss");
            ArtCanvas c(out, boss ? 200 : 150, boss ? 200 : 150);
            drawMonster(c, name);
        }
    } else if (family == "medal") {
        ArtCanvas c(out, 96, 96);
        drawMedal(c, name);
    } else if (family == "skill") {
        ArtCanvas c(out, 96, 96);
        drawSkill(c, name);
    } else if (family == "guardian") {
        ArtCanvas c(out, 110, 110);
        drawShieldCard(c, name, "guardian_");
    } else if (family == "costume") {
        ArtCanvas c(out, 110, 110);
        drawCostume(c, name);
    } else if (family == "items") {
        ArtCanvas c(out, 80, 80);
        drawItem(c, name);
    } else if (family == "toys") {
        ArtCanvas c(out, 80, 80);
        drawToy(c, name);
    } else if (family == "equipment") {
        ArtCanvas c(out, 96, 96);
        drawEquipment(c, name);
    } else if (family == "achievements") {
        ArtCanvas c(out, 96, 96);
        drawAchievement(c, name);
    } else if (family == "UI") {
        return placeholder::drawUi(name, out);
    } else if (family == "background") {
        // One piece is 13.3 world units wide: the battle wraps its pieces by twice that.
        ArtCanvas c(out, 532, 360);
        // 532 / 40 gives the 13.3 units, and 360 / 40 makes the piece 9 units high. Changing the
        // width or this scale alone would break the fit with the battle's wrapping.
        pixelsPerUnit = 40.0f;
        drawBackground(c, name);
    } else {
        return false;
    }
    return true;
}
