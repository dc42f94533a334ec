/*
 * Defines the shared pointer, which is null until something assigns it.
 */
#include "battle/BattleHooks.h"

BattleHooks* BattleHooks::shared = nullptr;
