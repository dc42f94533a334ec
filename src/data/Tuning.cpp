#include "data/Tuning.h"

double_vintrel Tuning::getFormulaGoldFromHP(double_vintrel whatNumber, bool isBoss) {
    double_vintrel gold = whatNumber / double_vintrel(15.0);
    if (isBoss) gold = gold * double_vintrel(static_cast<double>(BossGoldMultiplier));
    if (gold < double_vintrel(1.0)) return double_vintrel(1.0);
    return gold;
}
