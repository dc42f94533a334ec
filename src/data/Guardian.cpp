/*
 * Turns a guardian's kind and level into its effect value, description text and upgrade price. The
 * constructor copies the level cap, text keyword, sprite and cost formula from one fixed table
 * into the record, while the effect factor is looked up in the table at each call. The description
 * is then filled with the effect value for the same level. No method here raises a level or takes
 * payment.
 */
#include "data/Guardian.h"

#include <array>

#include "core/NumberFormat.h"
#include "data/hooks/ServiceHooks.h"

namespace {

struct GuardianRow {
    const char* keyword;
    int maxLevel;
    int costFormula;
    const char* SpriteName;
    float factor; // effect value per level
};

// In the order of `EnumGuardianType`.
constexpr std::array<GuardianRow, 19> guardianTable{{
    {"NinjaFox", 100, 1, "guardian/guardian_ninjafox", 1.0f},
    {"Twice", 60, 1, "guardian/guardian_twice", 0.5f},
    {"Bhaal", 255, 0, "guardian/guardian_bhaal", 20.0f},
    {"Henmez", 30, 0, "guardian/guardian_henmez", 1.0f},
    {"Plutus", 255, 0, "guardian/guardian_plutus", 15.0f},
    {"Tenjin", 50, 0, "guardian/guardian_tenzin", 1.0f},
    {"Nergal", 50, 0, "guardian/guardian_nergal", 1.0f},
    {"LuckyCat", 50, 0, "guardian/guardian_luckycat", 0.1f},
    {"Greedalor", 50, 0, "guardian/guardian_greedalor", 50.0f},
    {"Ares", 255, 0, "guardian/guardian_ares", 100.0f},
    {"Cupid", 255, 0, "guardian/guardian_cupid", 100.0f},
    {"Artemis", 255, 0, "guardian/guardian_artemis", 100.0f},
    {"Atlas", 255, 0, "guardian/guardian_atlas", 100.0f},
    {"Chrono", 50, 1, "guardian/guardian_chrono", 1.0f},
    {"Goldia", 255, 0, "guardian/guardian_goldia", 35.0f},
    {"Valkyrie", 150, 0, "guardian/guardian_valkyrie", 10.0f},
    {"Virtue", 50, 1, "guardian/guardian_virtue", 1.0f},
    {"Grecow", 255, 0, "guardian/guardian_grecow", 100.0f},
    {"Luna", 255, 0, "guardian/guardian_tsukuyomi", 100.0f},
}};

// Catches a missing or extra row but not a wrong order, so a new kind needs its row at its enum
// position.
static_assert(guardianTable.size() == static_cast<size_t>(Guardian::maxGuardian));

// Null for a number outside the table; the enum type can hold any int32_t value.
const GuardianRow* findRow(Guardian::EnumGuardianType type) {
    const auto index = static_cast<int32_t>(type);
    if (index < 0 || index >= static_cast<int32_t>(guardianTable.size())) return nullptr;
    return &guardianTable[static_cast<size_t>(index)];
}

// Levels from here on cost more the further they go.
constexpr int firstSteepLevel = 256;
constexpr int levelsPerSteepStep = 35;

} // namespace

// For a kind outside the table the level is still 1, but the other members keep their defaults,
// such as maxLevel 0.
Guardian::Guardian(EnumGuardianType type) : guardianType(type), level(1) {
    if (const GuardianRow* row = findRow(type)) {
        maxLevel = row->maxLevel;
        keyword = row->keyword;
        SpriteName = row->SpriteName;
        cost_formula = row->costFormula;
    }
}

std::string Guardian::getGuardianName() const {
    return ServiceHooks::text(keyword);
}

float Guardian::getGuardianNumber(int whatLevel) const {
    const int L = whatLevel == 0 ? level : whatLevel;
    const GuardianRow* row = findRow(guardianType);
    if (row == nullptr) return 0.0f;
    // Linear and not capped at maxLevel: Twice at level 7 gives 7 × 0.5 = 3.5.
    return static_cast<float>(L) * row->factor;
}

std::string Guardian::getGuardianDesc(int whatLevel) const {
    std::string text = ServiceHooks::text(keyword + "Desc");
    const int L = whatLevel == 0 ? level : whatLevel;
    const float value = getGuardianNumber(L);
    if (L > maxLevel) text = "-";
    if (text.empty()) return text;
    const std::string valueText = NumberFormat::floatText(value);
    // The search resumes behind the inserted number, so replaced text is never scanned again.
    for (size_t at = text.find("xxx"); at != std::string::npos; at = text.find("xxx", at + valueText.size()))
        text.replace(at, 3, valueText);
    return text;
}

double_vintrel Guardian::getGuardianUpgradeCost() const {
    return getGuardianUpgradeCost(level);
}

double_vintrel Guardian::getGuardianUpgradeCost(int whatLevel) const {
    // Worked in double so that the highest level cannot overflow the level arithmetic.
    double_vintrel cost(static_cast<double>(whatLevel) + 1.0);
    // At level 9 the plain formula costs 10, this one 10 squared, 100.
    if (cost_formula == 1) cost = cost ^ 2;
    if (whatLevel < firstSteepLevel) return cost;
    // Integer division makes steps: levels 256 to 289 cost double, 290 to 324 triple. With formula
    // 0, level 290 costs 291 × 3 = 873.
    return cost * ((whatLevel - (firstSteepLevel - 1)) / levelsPerSteepStep + 2);
}
