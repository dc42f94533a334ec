/*
 * Turns the kind table into name pairs, so a saved name leads back to its class name.
 */
#include "data/MedalKinds.h"

namespace {

#define TESSARINE_MEDAL_NAME(cls, name, ...) {#cls, name},
constexpr MedalKindName kKinds[] = {TESSARINE_MEDAL_KINDS(TESSARINE_MEDAL_NAME)};
#undef TESSARINE_MEDAL_NAME

} // namespace

std::span<const MedalKindName> medalKindTable() {
    return kKinds;
}

const char* Medal::kindOf(const std::string& nama) {
    // The match is exact and case-sensitive; "Cow Medal" gives "MedalCow".
    for (const auto& kind : kKinds)
        if (nama == kind.nama) return kind.className.data();
    return "Medal";
}
