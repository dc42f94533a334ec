#pragma once

// Builds, once per run, the overlay of the clients of this machine: the placeholder video ad, the
// banner strip and the game-services screens, on a canvas over everything that survives scene loads.
void buildServicesOverlay();
