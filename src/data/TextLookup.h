#pragma once
#include <string>

// How the game records read a text key in the active language. The language manager installs its
// lookup here when it is created; until then every lookup answers "", as the game does before its
// language manager exists.
class TextLookup {
  public:
    using Source = std::string (*)(const std::string& key);

    TextLookup() = delete;

    // Installs the active language's lookup; nullptr removes it.
    static void install(Source source);
    static std::string get(const std::string& key);

  private:
    static inline Source current = nullptr;
};
