#pragma once
#include <map>
#include <mutex>
#include <string>

#include "platform/clients/EventClient.h"

namespace platform {

// Attribution and analytics on this machine: each event appended as one line of JSON to a file of the
// data folder ("attribution.jsonl", "analytics.jsonl"). Without a data folder events are dropped.
class LocalEventFile : public AttributionClient, public AnalyticsClient {
  public:
    static constexpr const char* attributionFile = "attribution.jsonl";
    static constexpr const char* analyticsFile = "analytics.jsonl";

    explicit LocalEventFile(std::string dataDir) : dataDir_(std::move(dataDir)) {}

    void trackEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;
    void customEvent(const std::string& name, double value) override;

  private:
    void append(const char* file, const std::string& line);

    std::string dataDir_;
    std::mutex mutex_;
};

} // namespace platform
