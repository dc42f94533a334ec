/*
 * Turns each event into a single line of JSON and appends it to its service's file, which is
 * reopened for every event under one lock shared by both services.
 */
#include "platform/clients/LocalEventFile.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {

void LocalEventFile::trackEvent(const std::string& name,
                                const std::map<std::string, std::string>& parameters) {
    nlohmann::json line = {{"event", name}, {"parameters", parameters}};
    // Invalid UTF-8 is replaced, where the default handling would throw.
    append(attributionFile, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void LocalEventFile::customEvent(const std::string& name, double value) {
    // JSON has no NaN or infinity, so such a value is stored as 0.
    nlohmann::json line = {{"event", name}, {"value", std::isfinite(value) ? value : 0.0}};
    append(analyticsFile, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void LocalEventFile::append(const char* file, const std::string& line) {
    if (dataDir_.empty()) return;
    std::lock_guard lock(mutex_);
    std::ofstream out(dataDir_ + "/" + file, std::ios::app | std::ios::binary);
    out << line << '\n';
}

} // namespace platform
