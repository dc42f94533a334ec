#pragma once
#include <string>

// The attribution and analytics services: named events, dropped while nothing is installed.
class AnalyticsHooks {
  public:
    inline static AnalyticsHooks* shared = nullptr;

    virtual ~AnalyticsHooks() = default;
    virtual void attributionEvent(const std::string& name, const std::string& key, const std::string& value) {
        (void)name, (void)key, (void)value;
    }
    virtual void analyticsEvent(const std::string& name) { (void)name; }

    // The calls the game makes; safe with nothing installed.
    static void attribution(const std::string& name, const std::string& key, const std::string& value) {
        if (shared) shared->attributionEvent(name, key, value);
    }
    static void event(const std::string& name) {
        if (shared) shared->analyticsEvent(name);
    }
};
