/*
 * Keeps one process-wide list of layer names, in which a name's position is its sorting rank.
 */
#include "platform/ui/SortingLayers.h"

#include <algorithm>

namespace platform {
namespace {
std::vector<std::string>& layers() {
    // Built on the first call, so it is ready even for code running during static initialisation.
    static std::vector<std::string> order{"Default", "Game", "UI", "ParticleUI"};
    return order;
}
} // namespace

void SortingLayers::setOrder(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    layers() = std::move(names);
}

const std::vector<std::string>& SortingLayers::order() {
    return layers();
}

int SortingLayers::index(std::string_view name) {
    const auto& l = layers();
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i] == name) return static_cast<int>(i);
    // Always found, since both the initial list and setOrder guarantee a "Default" entry.
    auto def = std::find(l.begin(), l.end(), "Default");
    return static_cast<int>(def - l.begin());
}

} // namespace platform
