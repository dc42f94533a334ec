#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class SystemLanguage { English, Indonesian, German, Other };

// Parses "en", "id" or "de".
std::optional<SystemLanguage> languageFromCode(std::string_view code);
// The language of the environment (LC_ALL, LC_MESSAGES, LANG).
SystemLanguage languageFromEnvironment();

class App {
  public:
    // Quits at the end of this frame; the quit hooks run first.
    static void quit();
    static void openUrl(const std::string& url);
    static SystemLanguage systemLanguage();
    // The language asked for on the command line for this run, if any.
    static std::optional<SystemLanguage> forcedLanguage();
    static int screenWidth();
    static int screenHeight();
    // Never a development editor here.
    static bool isEditor() { return false; }
    static void setTargetFrameRate(int fps);
    static void setNeverSleep(bool neverSleep);
    static bool headless();
};

} // namespace platform
