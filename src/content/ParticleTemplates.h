#pragma once

// Registers the particle effects the game plays by name ("Prefabs/" + effect name).
void registerParticleTemplates();
