/*
 * Turns a record into an empty byte vector and bytes into a null record.
 */
#include "services/CloudSaveManager.h"
#include "data/PlayerDatabase.h"

std::vector<uint8_t> CloudSaveManager::ToBytes(const PlayerDatabase&) {
    return {};
}

std::unique_ptr<PlayerDatabase> CloudSaveManager::FromBytes(std::span<const uint8_t>) {
    return nullptr;
}
