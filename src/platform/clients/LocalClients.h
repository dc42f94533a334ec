#pragma once
#include <string>

#include "platform/clients/ServiceClients.h"

namespace platform {

class SettingsStore;

// The clients of this machine: the placeholder ad network, the local account and the event files, all
// kept in the data folder (`dataDir` empty: nothing is kept). Their failure settings are read from
// `settings` now.
ServiceClients makeLocalClients(const std::string& dataDir, const SettingsStore& settings);

} // namespace platform
