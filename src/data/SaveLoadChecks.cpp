// The value checks of a loaded record: the range repairs every load runs, and the check that brings a
// record decoded from elsewhere (the cloud snapshot) into what the save file would hold.
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/Values.h"
#include "data/PlayerDatabase.h"
#include "data/SaveFieldLists.h"
#include "data/SaveLoad.h"
#include "data/SaveValues.h"
#include "data/Tuning.h"

using namespace savefields;
using values::concat;

namespace {

// Every saved value as the JSON writer writes it and the reader takes it back.
struct Normalize {
    template <class T> void operator()(const char*, T& field) { value(field); }

    void value(bool&) {}
    void value(int32_t&) {}
    void value(int64_t&) {}
    void value(float& v) {
        if (!std::isfinite(v))
            v = static_cast<float>(savevalues::finite(v, std::numeric_limits<float>::max()));
    }
    void value(double& v) { v = savevalues::finite(v, std::numeric_limits<double>::max()); }
    void value(double_vintrel& v) {
        value(v._Value);
        v._ZeroCount = savevalues::boundedZeroCount(v._ZeroCount);
    }
    // A text beyond what the reader takes reads as the default of every text field, "".
    void value(std::string& s) {
        if (s.size() > SaveLoad::maxTextBytes)
            s.clear();
        else
            savevalues::wellFormedText(s);
    }
    template <class E>
    requires std::is_enum_v<E>
    void value(E& e) {
        if (!declared(e, static_cast<int64_t>(e))) e = static_cast<E>(0);
    }
    template <class T> void value(std::vector<T>& xs) {
        for (T& x : xs)
            value(x);
    }
    template <class T, size_t N> void value(std::array<T, N>& xs) {
        for (T& x : xs)
            value(x);
    }
    template <class R>
    requires std::is_class_v<R>
    void value(R& r) { visitFields(r, *this); }
};

// An upper bound of the length of the record's JSON text, without writing it.
struct Measure {
    size_t bytes = 0;
    static constexpr size_t number = 32; // the longest integer or shortest round-trip double, and more

    template <class T> void operator()(const char* name, const T& field) {
        bytes += std::strlen(name) + 4;
        value(field);
    }
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    void value(const T&) { bytes += number; }
    void value(const double_vintrel&) { bytes += 2 * number + 32; }
    void value(const std::string& s) { bytes += 2 + 6 * s.size(); } // a control character takes six
    template <class T> void value(const std::vector<T>& xs) { sequence(xs); }
    template <class T, size_t N> void value(const std::array<T, N>& xs) { sequence(xs); }
    template <class R>
    requires std::is_class_v<R>
    void value(const R& r) {
        bytes += 2;
        visitFields(r, *this);
    }
    template <class C> void sequence(const C& xs) {
        bytes += 2;
        for (const auto& x : xs) {
            ++bytes;
            value(x);
        }
    }
};

} // namespace

void SaveLoad::RepairRanges(PlayerDatabase& into, std::vector<std::string>& repairs,
                            bool medalListUnreadable) {
    // Values that index or steer the game are brought into their range.
    // `where` names the value, or makes its name: only a repair needs it.
    auto clamp = [&](int& v, int lo, int hi, const auto& where) {
        if (v >= lo && v <= hi) return;
        const int c = v < lo ? lo : hi;
        std::string at;
        if constexpr (std::is_invocable_v<decltype(where)>)
            at = where();
        else
            at = where;
        repairs.push_back(concat(at, ": ", std::to_string(v), " out of range, set to ", std::to_string(c)));
        v = c;
    };
    auto medal = [](size_t i, const char* member) {
        return [i, member] { return concat("ArrayMedal[", std::to_string(i), "].", member); };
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
    // Lifetime totals, and amounts that are only ever spent down to zero.
    for (auto [field, name] : {std::pair{&into.achievementCollectGold, "achievementCollectGold"},
                               std::pair{&into.highestAttack, "highestAttack"},
                               std::pair{&into.playerGold, "playerGold"},
                               std::pair{&into.playerRebirthToken, "playerRebirthToken"}}) {
        if (field->_Value < 0) {
            repairs.push_back(concat(name, ": negative, set to 0"));
            *field = double_vintrel(0.0);
        }
    }
    clamp(into.playerDiamond, 0, most, "playerDiamond");
    clamp(into.playerMedalLoot, 0, most, "playerMedalLoot");
    clamp(into.quickRebirthTicket, 0, most, "quickRebirthTicket");
    for (size_t i = 0; i < into.ArrayItemMedal.size(); ++i)
        clamp(into.ArrayItemMedal[i].quantity, 0, most,
              [i] { return concat("ArrayItemMedal[", std::to_string(i), "].quantity"); });
    // The decorations held at Halloween (pumpkins, candies, witch hats).
    for (size_t i = 0; i < 3 && i < into.HalloweenVariables.size(); ++i)
        clamp(into.HalloweenVariables[i], 0, most,
              [i] { return concat("HalloweenVariables[", std::to_string(i), "]"); });
    for (size_t i = 0; i < into.ArrayMedal.size(); ++i) {
        Medal& m = into.ArrayMedal[i];
        clamp(m.stack, 1, most, medal(i, "stack"));
        clamp(m.level, m.baseLevel, most, medal(i, "level"));
        clamp(m.skillPointAvailable, 0, most, medal(i, "skillPointAvailable"));
        // Attack and cost feed every hit and every level: a medal without them would never kill, or
        // level for nothing. They take the values of a new medal.
        for (auto [field, name, fresh] : {std::tuple{&m.attack, "attack", Tuning::commonDefaultAttack},
                                          std::tuple{&m.baseCost, "baseCost", Tuning::commonDefaultCost}}) {
            if (field->_Value > 0) continue;
            repairs.push_back(concat(medal(i, name)(), ": not above 0, set to ", std::to_string(fresh)));
            *field = double_vintrel(static_cast<double>(fresh));
        }
    }
    // A medal list that could not be read leaves nothing to fight with: the first step of the
    // tutorial hands out a medal again.
    if (medalListUnreadable && into.ArrayMedal.empty() && into.tutorial_first_cleared) {
        repairs.push_back("ArrayMedal: no medal after the first steps; the first medal is offered again");
        into.tutorial_first_cleared = false;
    }
    clamp(into.optionMedalLevelup, 0, 2, "optionMedalLevelup");
    for (size_t i = 0; i < into.ArrayMedal.size(); ++i)
        clamp(into.ArrayMedal[i].popupSkillSelected, 0, 3, medal(i, "popupSkillSelected"));
    for (size_t i = 0; i < into.ArrayGuardian.size(); ++i) {
        Guardian& g = into.ArrayGuardian[i];
        if (g.level > g.maxLevel) {
            repairs.push_back("ArrayGuardian[" + std::to_string(i) + "].level: " + std::to_string(g.level) +
                              " above its maximum, set to " + std::to_string(g.maxLevel));
            g.level = g.maxLevel;
        }
    }
}

bool SaveLoad::CheckRecord(PlayerDatabase& record, std::vector<std::string>& repairs) {
    // The save file's reader refuses text beyond maxFileBytes; the bound spares writing it in all
    // other cases.
    Measure m;
    m.value(static_cast<const PlayerDatabase&>(record));
    if (m.bytes > maxFileBytes && ToJson(record).size() > maxFileBytes) return false;
    Normalize n;
    n.value(record);
    RepairRanges(record, repairs, false);
    return true;
}
