/*
 * Changes the linked record's diamonds, summing in 64 bits so the clamp sees the true total.
 */
#include "data/hooks/EngineHooks.h"

#include <algorithm>
#include <climits>

#include "data/PlayerDatabase.h"

void EngineHooks::AddDiamond(int32_t what) {
    if (!pdb) return;
    const long long sum = static_cast<long long>(pdb->playerDiamond) + what;
    pdb->playerDiamond = int(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}
