#pragma once
// The sprite paths the game's content declares: the placeholder artist draws these and no other, so a
// mistyped path fails as a missing picture does (logged, nothing shown) instead of being drawn.
// A new picture path of the game is added to the list in the source.
#include <string_view>

class PlaceholderPaths {
  public:
    static bool declared(std::string_view path);
};
