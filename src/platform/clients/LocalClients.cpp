/*
 * Creates one object for each local service and hands it out under both interfaces it implements,
 * so the overlay's screens show the same state the game's calls change. A failure setting takes
 * effect only when it is exactly 1.
 */
#include "platform/clients/LocalClients.h"

#include "platform/Settings.h"
#include "platform/clients/LocalAdClient.h"
#include "platform/clients/LocalEventFile.h"
#include "platform/clients/LocalGameServicesClient.h"

namespace platform {

ServiceClients makeLocalClients(const std::string& dataDir, const SettingsStore& settings) {
    ServiceClients c;
    auto ads = std::make_shared<LocalAdClient>(settings.getInt(LocalAdClient::noFillSetting) == 1);
    auto account = std::make_shared<LocalGameServicesClient>(
        dataDir, settings.getInt(LocalGameServicesClient::signInFailsSetting) == 1);
    auto events = std::make_shared<LocalEventFile>(dataDir);
    c.ads = ads;
    c.adScreen = ads;
    c.games = account;
    c.accountScreen = account;
    c.attribution = events;
    c.analytics = events;
    return c;
}

} // namespace platform
