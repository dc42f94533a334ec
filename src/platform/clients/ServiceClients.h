#pragma once
#include <functional>
#include <memory>

#include "platform/clients/AdClient.h"
#include "platform/clients/ClientScreens.h"
#include "platform/clients/EventClient.h"
#include "platform/clients/GameServicesClient.h"

namespace platform {

// The outside clients the game's services talk to. The program chooses and makes them, as it chooses
// the backend, and hands them over; the game sees only these interfaces. Any of them may be missing.
struct ServiceClients {
    std::shared_ptr<AdClient> ads;
    std::shared_ptr<GameServicesClient> games;
    std::shared_ptr<AttributionClient> attribution;
    std::shared_ptr<AnalyticsClient> analytics;
    // Set for a client whose ads or account screens the game draws itself; empty for one that shows its
    // own.
    std::shared_ptr<AdScreen> adScreen;
    std::shared_ptr<AccountScreen> accountScreen;
};

// Makes a fresh set each time the game's services start.
using ServiceClientsMaker = std::function<ServiceClients()>;

} // namespace platform
