// The JSON shape of the save file: the field lists of every saved record, the writer and the
// member-by-member reader. File handling is in SaveLoad.cpp.
#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/PlayerDatabase.h"
#include "data/SaveLoad.h"

using nlohmann::json;

namespace {

// Joins text pieces by appending; builds messages without the temporaries of chained `+`.
template <class... Parts> std::string concat(const Parts&... parts) {
    std::string out;
    (out.append(parts), ...);
    return out;
}

template <class Self, class T>
concept Is = std::same_as<std::remove_const_t<Self>, T>;

// ---- Saved members of every record, in declaration order ----

template <Is<ObjectSaved> Self, class F> void visitFields(Self& r, F& f) {
    f("index", r.index);
    f("dataFloat", r.dataFloat);
}

template <Is<Skill> Self, class F> void visitFields(Self& r, F& f) {
    f("skillType", r.skillType);
    f("skillName", r.skillName);
    f("skillLevel", r.skillLevel);
    f("skillNumberBasic", r.skillNumberBasic);
    f("skillNumberIncrement", r.skillNumberIncrement);
    f("whistleEffect", r.whistleEffect);
    f("skillIconImage", r.skillIconImage);
    f("skillCooldown", r.skillCooldown);
    f("skillMaxCooldown", r.skillMaxCooldown);
}

template <Is<Medal> Self, class F> void visitFields(Self& r, F& f) {
    f("nama", r.nama);
    f("level", r.level);
    f("stack", r.stack);
    f("attack", r.attack);
    f("baseCost", r.baseCost);
    f("medalSet", r.medalSet);
    f("skillPointAvailable", r.skillPointAvailable);
    f("imageName", r.imageName);
    f("popupSkillSelected", r.popupSkillSelected);
    f("medalSkill", r.medalSkill);
    f("skillImageName", r.skillImageName);
    f("baseLevel", r.baseLevel);
    f("stackDamageBonus", r.stackDamageBonus);
}

template <Is<Guardian> Self, class F> void visitFields(Self& r, F& f) {
    f("guardianType", r.guardianType);
    f("level", r.level);
    f("maxLevel", r.maxLevel);
    f("keyword", r.keyword);
    f("SpriteName", r.SpriteName);
    f("cost_formula", r.cost_formula);
}

template <Is<Achievement> Self, class F> void visitFields(Self& r, F& f) {
    f("nama", r.nama);
    f("SpriteName", r.SpriteName);
    f("cleared", r.cleared);
    f("typeAchievement", r.typeAchievement);
    f("goalNumber", r.goalNumber);
    f("numberUsedAchievement", r.numberUsedAchievement);
    f("diamondReward", r.diamondReward);
}

template <Is<Costume> Self, class F> void visitFields(Self& r, F& f) {
    f("nama", r.nama);
    f("SpriteName", r.SpriteName);
    f("heroSpriteName", r.heroSpriteName);
    f("desc", r.desc);
}

template <Is<Job> Self, class F> void visitFields(Self& r, F& f) {
    f("currentProgressNumber", r.currentProgressNumber);
    f("maxProgressNumber", r.maxProgressNumber);
    f("rewardMultiplier", r.rewardMultiplier);
    f("jobName", r.jobName);
    f("whatReward", r.whatReward);
}

template <Is<ItemMedal> Self, class F> void visitFields(Self& r, F& f) {
    f("nama", r.nama);
    f("SpriteName", r.SpriteName);
    f("quantity", r.quantity);
    f("itemType", r.itemType);
}

template <Is<Equipment> Self, class F> void visitFields(Self& r, F& f) {
    f("level", r.level);
    f("exp", r.exp);
    f("maxExp", r.maxExp);
    f("nama", r.nama);
    f("SpriteName", r.SpriteName);
    f("isRefineStone", r.isRefineStone);
    f("equipRarity", r.equipRarity);
    f("equipPrefix", r.equipPrefix);
    f("equipSuffix", r.equipSuffix);
}

template <Is<PlayerDatabase> Self, class F> void visitFields(Self& r, F& f) {
    f("ArrayObjectSaved", r.ArrayObjectSaved);
    f("ArrayMedal", r.ArrayMedal);
    f("ArrayGuardian", r.ArrayGuardian);
    f("ArrayAchievement", r.ArrayAchievement);
    f("ArrayCostume", r.ArrayCostume);
    f("ArrayJob", r.ArrayJob);
    f("ArrayItemMedal", r.ArrayItemMedal);
    f("ArrayShopItem", r.ArrayShopItem);
    f("playerCurrentStage", r.playerCurrentStage);
    f("playerCurrentMiniStage", r.playerCurrentMiniStage);
    f("playerGold", r.playerGold);
    f("playerDiamond", r.playerDiamond);
    f("playerMedalLoot", r.playerMedalLoot);
    f("playerRebirthToken", r.playerRebirthToken);
    f("enemyHP", r.enemyHP);
    f("last_played_time", r.last_played_time);
    f("event_watch_ads_cooldown", r.event_watch_ads_cooldown);
    f("ads_double_attack", r.ads_double_attack);
    f("ads_double_gold", r.ads_double_gold);
    f("playerCostume", r.playerCostume);
    f("arrayStringMedalTeam", r.arrayStringMedalTeam);
    f("hasUnlockPhaseTwo", r.hasUnlockPhaseTwo);
    f("lastActiveTab", r.lastActiveTab);
    f("autoProgress", r.autoProgress);
    f("optionMusic", r.optionMusic);
    f("optionSFX", r.optionSFX);
    f("optionParticle", r.optionParticle);
    f("optionShowNumber", r.optionShowNumber);
    f("optionSaveOnline", r.optionSaveOnline);
    f("optionOfflineMode", r.optionOfflineMode);
    f("optionMedalLevelup", r.optionMedalLevelup);
    f("hasUnlockedAchievements", r.hasUnlockedAchievements);
    f("hasUnlockedEquipments", r.hasUnlockedEquipments);
    f("hasUnlockedJob", r.hasUnlockedJob);
    f("hasRateApps", r.hasRateApps);
    f("shopAtkMultiplier", r.shopAtkMultiplier);
    f("shopGoldMultiplier", r.shopGoldMultiplier);
    f("shopRebornMultiplier", r.shopRebornMultiplier);
    f("shopCostumeBeater", r.shopCostumeBeater);
    f("shopCostumeLastGirls", r.shopCostumeLastGirls);
    f("shopCostumeYamabuki", r.shopCostumeYamabuki);
    f("shopCostumePinkySoldier", r.shopCostumePinkySoldier);
    f("shopCostumeRedCell", r.shopCostumeRedCell);
    f("shopCostumeSmallNinja", r.shopCostumeSmallNinja);
    f("shopCooldownWatchVideo", r.shopCooldownWatchVideo);
    f("cooldownRefreshJob", r.cooldownRefreshJob);
    f("cooldownRefreshJobWatchAds", r.cooldownRefreshJobWatchAds);
    f("cooldownRefreshShopItem", r.cooldownRefreshShopItem);
    f("tutorial_first_cleared", r.tutorial_first_cleared);
    f("tutorial_use_skill", r.tutorial_use_skill);
    f("tutorial_upgrade", r.tutorial_upgrade);
    f("tutorial_loseboss", r.tutorial_loseboss);
    f("tutorial_7medals", r.tutorial_7medals);
    f("tutorial_rebirth", r.tutorial_rebirth);
    f("tutorial_guardian", r.tutorial_guardian);
    f("tutorial_equipment", r.tutorial_equipment);
    f("tutorial_job", r.tutorial_job);
    f("tutorial_refine_stone", r.tutorial_refine_stone);
    f("dailyOfferSavedtime", r.dailyOfferSavedtime);
    f("arrayEquipment", r.arrayEquipment);
    f("arrayInventoryEquipment", r.arrayInventoryEquipment);
    f("craftingTimeStart", r.craftingTimeStart);
    f("craftingTimeMaximumSeconds", r.craftingTimeMaximumSeconds);
    f("craftingHour", r.craftingHour);
    f("pityTimerEpic", r.pityTimerEpic);
    f("HalloweenVariables", r.HalloweenVariables);
    f("HalloweenIsSet", r.HalloweenIsSet);
    f("ChristmasVariables", r.ChristmasVariables);
    f("achievementHighestStage", r.achievementHighestStage);
    f("achievementBeatEnemies", r.achievementBeatEnemies);
    f("achievementBeatBosses", r.achievementBeatBosses);
    f("achievementMedalLevelUP", r.achievementMedalLevelUP);
    f("achievementUseSkills", r.achievementUseSkills);
    f("achievementHaveMedal", r.achievementHaveMedal);
    f("achievementCollectGold", r.achievementCollectGold);
    f("achievementEquipmentCrafted", r.achievementEquipmentCrafted);
    f("achievementJobFinish", r.achievementJobFinish);
    f("achievementCriticalDone", r.achievementCriticalDone);
    f("rebirthCounter", r.rebirthCounter);
    f("highestAttack", r.highestAttack);
    f("playerLocation", r.playerLocation);
    f("skillRoarNumber", r.skillRoarNumber);
    f("skillFullMoonNumber", r.skillFullMoonNumber);
    f("skillEnhancedWeaponsNumber", r.skillEnhancedWeaponsNumber);
    f("skillPowersurgeNumber", r.skillPowersurgeNumber);
    f("activeTab", r.activeTab);
    f("canReorderInventoryEquipment", r.canReorderInventoryEquipment);
    f("quickRebirthTicket", r.quickRebirthTicket);
}

template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};
template <class T> struct IsArray : std::false_type {};
template <class T, size_t N> struct IsArray<std::array<T, N>> : std::true_type {};

// Enumerators a file may hold: the declared values without the end markers that nothing sets.
constexpr int enumCount(PlayerDatabase::enumLocation) {
    return 5;
}
constexpr int enumCount(Medal::enumMedalSet) {
    return Medal::MedalSetCount;
}
constexpr int enumCount(Skill::SkillType) {
    return Skill::SkillTypeCount;
}
constexpr int enumCount(Achievement::enumAchievement) {
    return static_cast<int>(Achievement::enumAchievement::lastAchievement);
}
constexpr int enumCount(Achievement::enumNumberUsed) {
    return 10;
}
constexpr int enumCount(Guardian::EnumGuardianType) {
    return Guardian::maxGuardian;
}
constexpr int enumCount(ItemMedal::enumItemMedalType) {
    return 13;
}
constexpr int enumCount(Equipment::enumEquipmentRarity) {
    return Equipment::RarityCount;
}
constexpr int enumCount(Equipment::enumEquipmentPrefix) {
    return static_cast<int>(Equipment::enumEquipmentPrefix::LastPrefix);
}
constexpr int enumCount(Equipment::enumEquipmentSuffix) {
    return static_cast<int>(Equipment::enumEquipmentSuffix::LastSuffix);
}
constexpr int enumCount(Job::enumJobName) {
    return 8;
}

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

// ---- Reader ----

struct Reader {
    std::vector<std::string>& repairs;
    std::string path; // where in the record the value being read sits, for the log

    void note(const std::string& what) { repairs.push_back(path + ": " + what); }

    static bool wholeNumber(const json& j, int64_t lo, int64_t hi, int64_t& v, bool& clamped) {
        clamped = false;
        if (j.is_number_unsigned()) {
            uint64_t u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(hi)) {
                v = hi;
                clamped = true;
            } else {
                v = static_cast<int64_t>(u);
            }
        } else if (j.is_number_integer()) {
            v = j.get<int64_t>();
        } else if (j.is_number_float()) {
            double d = j.get<double>();
            if (!std::isfinite(d) || d != std::trunc(d)) return false;
            // Beyond ±2^63 a double no longer converts; clamp before converting.
            if (d >= 9.2233720368547758e18) {
                v = hi;
                clamped = true;
                return true;
            }
            if (d <= -9.2233720368547758e18) {
                v = lo;
                clamped = true;
                return true;
            }
            v = static_cast<int64_t>(d);
        } else {
            return false;
        }
        if (v < lo) {
            v = lo;
            clamped = true;
        } else if (v > hi) {
            v = hi;
            clamped = true;
        }
        return true;
    }

    void read(const json& j, int32_t& field) {
        int64_t v;
        bool clamped;
        if (!wholeNumber(j, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), v,
                         clamped)) {
            note("not a whole number, kept " + std::to_string(field));
            return;
        }
        if (clamped) note("out of range, clamped to " + std::to_string(v));
        field = static_cast<int32_t>(v);
    }
    void read(const json& j, int64_t& field) {
        int64_t v;
        bool clamped;
        if (!wholeNumber(j, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), v,
                         clamped)) {
            note("not a whole number, kept " + std::to_string(field));
            return;
        }
        if (clamped) note("out of range, clamped to " + std::to_string(v));
        field = v;
    }
    void read(const json& j, bool& field) {
        if (!j.is_boolean()) {
            note(std::string("not true or false, kept ") + (field ? "true" : "false"));
            return;
        }
        field = j.get<bool>();
    }
    void read(const json& j, float& field) {
        if (!j.is_number()) {
            note("not a number, kept the default");
            return;
        }
        double d = j.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
            note("beyond the range of the value, kept the default");
            return;
        }
        field = static_cast<float>(d);
    }
    void read(const json& j, double& field) {
        if (!j.is_number() || !std::isfinite(j.get<double>())) {
            note("not a finite number, kept the default");
            return;
        }
        field = j.get<double>();
    }
    void read(const json& j, std::string& field) {
        if (!j.is_string()) {
            note("not a text, kept \"" + field + "\"");
            return;
        }
        field = j.get_ref<const std::string&>();
    }
    void read(const json& j, double_vintrel& field) {
        if (!j.is_object()) {
            note("not a big number, kept the default");
            return;
        }
        // A big number starts from zero, like every nested record, and takes the members present.
        double value = 0.0;
        int64_t zeros = 0;
        if (auto it = j.find("_Value"); it != j.end()) {
            if (!it->is_number() || !std::isfinite(it->get<double>())) {
                note("mantissa is not a finite number, kept the default");
                return;
            }
            value = it->get<double>();
        }
        if (auto it = j.find("_ZeroCount"); it != j.end()) {
            bool clamped;
            if (!wholeNumber(*it, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
                             zeros, clamped) ||
                zeros < SaveLoad::minZeroCount || zeros > SaveLoad::maxZeroCount) {
                note("exponent out of range, kept the default");
                return;
            }
        }
        field._Value = value;
        field._ZeroCount = static_cast<int32_t>(zeros);
    }

    template <class E>
    requires std::is_enum_v<E>
    void read(const json& j, E& field) {
        int64_t v;
        bool clamped;
        if (!wholeNumber(j, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), v,
                         clamped)) {
            note("not a whole number, kept " + std::to_string(static_cast<int64_t>(field)));
            return;
        }
        if (v < 0 || v >= enumCount(field)) {
            note("no such value " + std::to_string(v) + ", set to 0");
            field = static_cast<E>(0);
            return;
        }
        field = static_cast<E>(v);
    }

    template <class T> void read(const json& j, std::vector<T>& field) {
        if (!j.is_array()) {
            note("not a list, kept the default");
            return;
        }
        std::vector<T> result(j.size());
        for (size_t i = 0; i < j.size(); ++i)
            element(j[i], result[i], i);
        field = std::move(result);
    }

    template <class T, size_t N> void read(const json& j, std::array<T, N>& field) {
        if (!j.is_array()) {
            note("not a list, kept the default");
            return;
        }
        std::array<T, N> result{};
        const size_t n = j.size();
        for (size_t i = 0; i < n && i < N; ++i)
            element(j[i], result[i], i);
        if (n < N) note(concat("held ", std::to_string(n), " of ", std::to_string(N), " entries, padded"));
        // Extra entries are looked after by the caller where they matter (worn equipment).
        if (n > N && !std::is_same_v<T, Equipment>)
            note(concat("held ", std::to_string(n), " entries, only the first ", std::to_string(N),
                        " are kept"));
        field = std::move(result);
    }

    template <class T> void element(const json& j, T& into, size_t i) {
        std::string saved = path;
        path.push_back('[');
        path.append(std::to_string(i));
        path.push_back(']');
        read(j, into);
        path = std::move(saved);
    }

    template <class R>
    requires(!std::is_enum_v<R> && !IsVector<R>::value && !IsArray<R>::value) void read(const json& j,
                                                                                        R& record) {
        if (!j.is_object()) {
            note("not a record, left empty");
            return;
        }
        Members m{*this, j};
        visitFields(record, m);
    }

    struct Members {
        Reader& r;
        const json& obj;
        template <class T> void operator()(const char* name, T& field) {
            auto it = obj.find(name);
            if (it == obj.end()) return; // missing members keep their defaults
            std::string saved = r.path;
            if (!r.path.empty()) r.path.push_back('.');
            r.path += name;
            r.read(*it, field);
            r.path = std::move(saved);
        }
    };
};

// Rewrites what some writers emit for non-finite numbers (NaN, Infinity, 1e999) as null, so that
// only that value is lost instead of the whole file; checks the nesting depth on the way. Returns
// false when the text nests too deep.
bool sanitize(std::string_view in, std::string& out, bool& changed, int maxDepth) {
    changed = false;
    int depth = 0;
    size_t i = 0, copied = 0;
    const size_t n = in.size();
    auto replace = [&](size_t from, size_t to) {
        if (!changed) {
            out.clear();
            out.reserve(n);
            changed = true;
        }
        out.append(in.substr(copied, from - copied));
        out += "null";
        copied = to;
    };
    while (i < n) {
        char c = in[i];
        if (c == '"') {
            ++i;
            while (i < n && in[i] != '"')
                i += (in[i] == '\\') ? 2 : 1;
            ++i;
        } else if (c == '{' || c == '[') {
            if (++depth > maxDepth) return false;
            ++i;
        } else if (c == '}' || c == ']') {
            --depth;
            ++i;
        } else if (c == '-' || (c >= '0' && c <= '9') || std::isalpha(static_cast<unsigned char>(c))) {
            size_t start = i;
            while (i < n && (std::isalnum(static_cast<unsigned char>(in[i])) || in[i] == '-' ||
                             in[i] == '+' || in[i] == '.'))
                ++i;
            std::string_view tok = in.substr(start, i - start);
            std::string_view word = tok.substr(tok[0] == '-' || tok[0] == '+' ? 1 : 0);
            if (word == "NaN" || word == "nan" || word == "Infinity" || word == "inf" || word == "infinity" ||
                word == "Inf") {
                replace(start, i);
            } else if (!word.empty() && word[0] >= '0' && word[0] <= '9' &&
                       (tok.find_first_of("eE") != std::string_view::npos || tok.size() > 300)) {
                std::string t(tok);
                double d = std::strtod(t.c_str(), nullptr);
                if (!std::isfinite(d)) replace(start, i);
            }
        } else {
            ++i;
        }
    }
    if (changed) out.append(in.substr(copied));
    return true;
}

} // namespace

std::string SaveLoad::ToJson(const PlayerDatabase& what, int* nonFinite, int* clamped) {
    Writer w;
    w.out.reserve(64 * 1024);
    w.value(what);
    if (nonFinite) *nonFinite = w.nonFinite;
    if (clamped) *clamped = w.clamped;
    return std::move(w.out);
}

bool SaveLoad::FromJson(std::string_view text, PlayerDatabase& into, std::vector<std::string>& repairs) {
    if (text.size() > maxFileBytes) return false;
    std::string cleaned;
    bool changed = false;
    if (!sanitize(text, cleaned, changed, maxNesting)) return false;
    json doc = changed ? json::parse(cleaned, nullptr, false) : json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;

    Reader r{repairs, ""};
    r.read(doc, into);

    // Worn items beyond the five slots are kept in the inventory rather than dropped.
    if (auto it = doc.find("arrayEquipment");
        it != doc.end() && it->is_array() &&
        it->size() > static_cast<size_t>(PlayerDatabase::equipmentSlots)) {
        size_t moved = 0;
        for (size_t i = PlayerDatabase::equipmentSlots; i < it->size(); ++i) {
            Equipment e;
            r.path = "arrayEquipment";
            r.element((*it)[i], e, i);
            if (!e.nama.empty()) {
                into.arrayInventoryEquipment.push_back(std::move(e));
                ++moved;
            }
        }
        repairs.push_back("arrayEquipment: held " + std::to_string(it->size()) + " slots; " +
                          std::to_string(moved) + " item(s) beyond slot 5 moved to the inventory");
    }

    // Values that index or steer the game are brought into their range.
    auto clamp = [&](int& v, int lo, int hi, const std::string& where) {
        if (v < lo || v > hi) {
            int c = v < lo ? lo : hi;
            repairs.push_back(where + ": " + std::to_string(v) + " out of range, set to " +
                              std::to_string(c));
            v = c;
        }
    };
    clamp(into.playerCurrentMiniStage, 1, 10, "playerCurrentMiniStage");
    clamp(into.playerCurrentStage, 1, maxStage, "playerCurrentStage");
    clamp(into.achievementHighestStage, 1, maxStage, "achievementHighestStage");
    // Lifetime counters only ever grow from zero.
    const int most = std::numeric_limits<int>::max();
    clamp(into.achievementBeatEnemies, 0, most, "achievementBeatEnemies");
    clamp(into.achievementBeatBosses, 0, most, "achievementBeatBosses");
    clamp(into.achievementMedalLevelUP, 0, most, "achievementMedalLevelUP");
    clamp(into.achievementUseSkills, 0, most, "achievementUseSkills");
    clamp(into.achievementHaveMedal, 0, most, "achievementHaveMedal");
    clamp(into.achievementEquipmentCrafted, 0, most, "achievementEquipmentCrafted");
    clamp(into.achievementJobFinish, 0, most, "achievementJobFinish");
    clamp(into.achievementCriticalDone, 0, most, "achievementCriticalDone");
    clamp(into.rebirthCounter, 0, most, "rebirthCounter");
    for (auto [field, name] : {std::pair{&into.achievementCollectGold, "achievementCollectGold"},
                               std::pair{&into.highestAttack, "highestAttack"}}) {
        if (field->_Value < 0) {
            repairs.push_back(concat(name, ": negative, set to 0"));
            *field = double_vintrel(0.0);
        }
    }
    for (size_t i = 0; i < into.ArrayMedal.size(); ++i) {
        Medal& m = into.ArrayMedal[i];
        const std::string at = "ArrayMedal[" + std::to_string(i) + "]";
        clamp(m.stack, 1, most, at + ".stack");
        clamp(m.level, m.baseLevel, most, at + ".level");
    }
    // A medal list that could not be read leaves nothing to fight with: the first step of the
    // tutorial hands out a medal again.
    if (auto it = doc.find("ArrayMedal");
        it != doc.end() && !it->is_array() && into.ArrayMedal.empty() && into.tutorial_first_cleared) {
        repairs.push_back("ArrayMedal: no medal after the first steps; the first medal is offered again");
        into.tutorial_first_cleared = false;
    }
    clamp(into.optionMedalLevelup, 0, 2, "optionMedalLevelup");
    for (size_t i = 0; i < into.ArrayMedal.size(); ++i)
        clamp(into.ArrayMedal[i].popupSkillSelected, 0, 3,
              "ArrayMedal[" + std::to_string(i) + "].popupSkillSelected");
    for (size_t i = 0; i < into.ArrayGuardian.size(); ++i) {
        Guardian& g = into.ArrayGuardian[i];
        if (g.level > g.maxLevel) {
            repairs.push_back("ArrayGuardian[" + std::to_string(i) + "].level: " + std::to_string(g.level) +
                              " above its maximum, set to " + std::to_string(g.maxLevel));
            g.level = g.maxLevel;
        }
    }
    return true;
}
