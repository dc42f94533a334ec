// libFuzzer target: the cloud snapshot's reader on any bytes. A stream it accepts must write again
// and read back.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "data/PlayerDatabase.h"
#include "services/CloudSaveManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::unique_ptr<PlayerDatabase> record = CloudSaveManager::FromBytes(std::span(data, size));
    if (!record) return 0;
    const std::vector<uint8_t> again = CloudSaveManager::ToBytes(*record);
    if (!CloudSaveManager::FromBytes(again)) std::abort();
    return 0;
}
