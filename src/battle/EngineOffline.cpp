// The controller's replay of the time the game was away: the fights it would have won and their gold.
#include "battle/Engine.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "battle/EngineParts.h"
#include "core/Misc.h"
#include "core/Refs.h"
#include "data/hooks/JobHooks.h"
#include "data/PlayerDatabase.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"

using platform::Log;
using namespace engine_parts;

// Turns the minutes away into a budget of damage and spends it monster by monster, advancing the
// stage as live fights would, then pays the gold in one sum.
void Engine::countingOffline() {
    if (!pdb) return;
    PlayerDatabase& db = *pdb;
    Log::info("before stage = " + std::to_string(db.playerCurrentStage) + " | " +
              std::to_string(db.playerCurrentMiniStage));
    // Shared by all exits after the first log line, so each logged start has its matching end.
    auto finish = [&db] {
        Log::info("after stage = " + std::to_string(db.playerCurrentStage) + " | " +
                  std::to_string(db.playerCurrentMiniStage));
    };
    // No stored time means there is nothing to measure from.
    if (db.last_played_time <= 0) return finish();
    // Subtracted in 64 bits and clamped, so an extreme stored time cannot wrap. A clock that was
    // set back gives zero or less and earns nothing.
    const long long away = static_cast<long long>(Misc::GetCurrentMinutes()) - db.last_played_time;
    const int m = static_cast<int>(std::clamp<long long>(away, INT_MIN, INT_MAX));
    Log::info("beda menit = " + std::to_string(m));
    if (m <= 0) return finish();

    // Cooldowns are in seconds, hence the 60, and may fall below zero.
    for (Medal& medal : db.ArrayMedal)
        medal.medalSkill[0].skillCooldown -= static_cast<float>(m) * 60.0f;

    const double_vintrel dps = db.getPlayerDamage() * (1.0f / db.getPlayerAttackSpeed(this));
    const float f =
        db.getPlayerCriticalDamage(nullptr) * static_cast<float>(db.getPlayerCriticalChance(nullptr)) / 50.0f;
    double_vintrel budget = dps * 60 * m * f;
    Log::info("totalDamage = " + budget.print());

    double_vintrel gold(0.0);
    int kills = 0;
    int boxes = 0;
    int items = 0;
    const int stage0 = db.playerCurrentStage;
    bool autoOn = db.autoProgress;

    // The cap guarantees an end even if the budget would pay for far more monsters.
    for (int round = 0; round < 10000; ++round) {
        const double_vintrel hp = db.getEnemyHP();
        // The budget no longer covers a monster. On mini stage 9 or 10 the player is left farming
        // at 9, before the boss; anywhere else automatic progress is on.
        if (budget < hp) {
            if (db.playerCurrentMiniStage == 9) {
                db.setAutoProgress(false);
            } else if (db.playerCurrentMiniStage == 10) {
                db.playerCurrentMiniStage = 9;
                db.setAutoProgress(false);
            } else {
                db.setAutoProgress(true);
            }
            break;
        }
        if (autoOn) {
            const bool boss = db.playerCurrentMiniStage == 10;
            // A boss that would outlast its timer stops the advance: 100 damage per second over 30
            // seconds is 3000, too little for 5000 hit points. The next round then reads the hit
            // points of mini stage 9.
            if (boss && dps * db.getBossTimer() < hp) {
                db.playerCurrentMiniStage = 9;
                autoOn = false;
                continue;
            }
            const float k = boss ? db.getBossKiller() : db.getMonsterKiller();
            // The killer bonus makes a monster cheaper: 120 hit points at 0.2 cost 100.
            budget = budget - hp / (k + 1.0f);
            if ((db.playerCurrentStage + 1) % 5 == 0 && boss) {
                const int r = platform::Random::range(0, 100);
                if (db.getChanceDropMedal() >= r) {
                    db.playerMedalLoot = addSaturated(db.playerMedalLoot, 1);
                    boxes = addSaturated(boxes, 1);
                }
            }
            if (boss && eventBossDrop(false)) items = addSaturated(items, 1);
            db.ProgressMiniStage(this);
            gold = gold + hp / 15;
            kills = addSaturated(kills, 1);
            autoOn = true;
        } else {
            const float k = db.getMonsterKiller();
            // Without progress the same monster repeats, so the rest is settled in one division: a
            // budget of 1000 at a cost of 100 is ten kills. The emptied budget ends the loop on
            // the next round.
            const double_vintrel n = (budget / (hp / (k + 1.0f))).Round();
            gold = gold + (hp / 15) * n;
            budget = double_vintrel(0.0);
            // The count can be far beyond an int: convert with the clamped conversion.
            kills = addSaturated(kills, n.ToInt());
        }
    }

    // The bonus is a fraction, so 0.5 pays half as much again. The sum skips AddGold and its
    // random and Easter egg multipliers.
    gold = gold + gold * db.getOfflineGoldBonus();
    if (db.GetIsGoldAdsActive()) gold = gold * 2;
    db.playerGold = db.playerGold + gold;
    RefreshGold();
    RefreshLevelProgress(false);
    Log::info("goldOffline = " + gold.print());

    JobHooks::increment(Job::enumJobName::BeatBosses, db.playerCurrentStage - stage0);
    JobHooks::increment(Job::enumJobName::BeatEnemies, kills);

    std::string lines;
    auto addLine = [&lines](const std::string& line) {
        if (!lines.empty()) lines += "\n";
        lines += line;
    };
    // Puts the number in place of the first xxx; a text without it stays unchanged.
    auto splice = [](std::string words, int value) {
        const size_t at = words.find("xxx");
        if (at != std::string::npos) words.replace(at, 3, std::to_string(value));
        return words;
    };
    if (db.playerCurrentStage > stage0)
        addLine(splice(text("OfflineAdditionalReward_1"), db.playerCurrentStage - stage0));
    if (boxes > 0) addLine(splice(text("OfflineAdditionalReward_2"), boxes));
    if (items > 0) addLine(splice(text("OfflineAdditionalReward_halloween"), items));
    showOfflineIncome(m, gold, lines);
    finish();
}
