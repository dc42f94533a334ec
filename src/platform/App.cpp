/*
 * Answers questions about the application and passes requests on to the current runtime and its
 * backend. Each call looks the runtime up afresh and has a fallback for when there is none, so
 * callers need no check of their own. The two free functions turn a code or the environment into a
 * language.
 */
#include "platform/App.h"

#include <cctype>
#include <cstdlib>

#include "platform/Backend.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace platform {

std::optional<SystemLanguage> languageFromCode(std::string_view code) {
    if (code == "en") return SystemLanguage::English;
    if (code == "id") return SystemLanguage::Indonesian;
    if (code == "de") return SystemLanguage::German;
    return std::nullopt;
}

SystemLanguage languageFromEnvironment() {
    // The first variable that is set and not empty decides alone: if its language is unknown the
    // result is Other, and later variables are not tried.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string s(v);
        std::string lang;
        for (char c : s) {
            // Stops at the first non-letter, so "de_DE.UTF-8" gives "de". The cast is needed
            // because isalpha is undefined for negative char values.
            if (!std::isalpha(static_cast<unsigned char>(c))) break;
            lang.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
        if (lang == "id" || lang == "in") return SystemLanguage::Indonesian;
        if (lang == "de") return SystemLanguage::German;
        if (lang == "en" || lang == "c" || lang == "posix") return SystemLanguage::English;
        return SystemLanguage::Other;
    }
    return SystemLanguage::English;
}

void App::quit() {
    if (Runtime* rt = Runtime::current()) rt->requestQuit();
}

void App::openUrl(const std::string& url) {
    Runtime* rt = Runtime::current();
    // Without a window the address is only logged.
    if (rt && rt->backend() && !rt->backend()->headless()) {
        rt->backend()->openUrl(url);
        return;
    }
    Log::info("open URL: " + url);
}

SystemLanguage App::systemLanguage() {
    Runtime* rt = Runtime::current();
    return rt ? rt->language() : languageFromEnvironment();
}

std::optional<SystemLanguage> App::forcedLanguage() {
    Runtime* rt = Runtime::current();
    return rt ? rt->options().forcedLanguage : std::nullopt;
}

int App::screenWidth() {
    Runtime* rt = Runtime::current();
    // Without a runtime the size is 540 x 960, the same as the backend's default.
    return rt ? rt->screenWidth() : 540;
}

int App::screenHeight() {
    Runtime* rt = Runtime::current();
    return rt ? rt->screenHeight() : 960;
}

void App::setTargetFrameRate(int fps) {
    Runtime* rt = Runtime::current();
    if (rt && rt->backend()) rt->backend()->setTargetFrameRate(fps);
}

void App::setNeverSleep(bool neverSleep) {
    Runtime* rt = Runtime::current();
    if (rt && rt->backend()) rt->backend()->setNeverSleep(neverSleep);
}

bool App::headless() {
    Runtime* rt = Runtime::current();
    // A missing runtime or backend counts as headless too.
    return !rt || !rt->backend() || rt->backend()->headless();
}

} // namespace platform
