#pragma once
#include <map>
#include <string>

namespace platform {

// The attribution service: named events with string parameters.
class AttributionClient {
  public:
    virtual ~AttributionClient() = default;
    virtual void trackEvent(const std::string& name,
                            const std::map<std::string, std::string>& parameters) = 0;
};

// The analytics service: custom events with a value.
class AnalyticsClient {
  public:
    virtual ~AnalyticsClient() = default;
    virtual void customEvent(const std::string& name, double value) = 0;
};

} // namespace platform
