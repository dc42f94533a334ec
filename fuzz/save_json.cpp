// libFuzzer target of the save file's reader. Any text may come in: reading it must not crash, hang or
// leak, and whatever record it gives must survive the round trip unchanged: written, read back and
// written again, the two texts are the same and the second reading needs no repair.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "data/PlayerDatabase.h"
#include "data/SaveLoad.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    PlayerDatabase first;
    std::vector<std::string> repairs;
    if (!SaveLoad::FromJson(text, first, repairs)) return 0;

    const std::string written = SaveLoad::ToJson(first);
    PlayerDatabase second;
    std::vector<std::string> again;
    if (!SaveLoad::FromJson(written, second, again)) {
        std::fprintf(stderr, "the reader refused what the writer wrote:\n%s\n", written.c_str());
        std::abort();
    }
    if (!again.empty()) {
        std::fprintf(stderr, "what the writer wrote needed %zu repair(s), the first: %s\n", again.size(),
                     again.front().c_str());
        std::abort();
    }
    if (SaveLoad::ToJson(second) != written) {
        std::fprintf(stderr, "the record changed on its way through the file\n");
        std::abort();
    }
    return 0;
}
