#pragma once
// The order of the named sorting layers: sprites, canvases and particles of a lower layer draw first.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SortingLayers {
  public:
    // Replaces the order (the content sets it up once); "Default" is added first when missing.
    static void setOrder(std::vector<std::string> names);
    static const std::vector<std::string>& order();
    // Position of a layer in the order; unknown names sort as "Default".
    static int index(std::string_view name);
};

} // namespace platform
