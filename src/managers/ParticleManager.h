#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class PlayerDatabase;
namespace platform {
class ParticleSystem;
}

// Particle effects by template name, played at a world position from a pool that only grows; a
// system is reused once it has finished. Lives on the persistent root.
class ParticleManager : public platform::Component {
  public:
    static platform::Ref<ParticleManager> sharedParticleManager;
    static std::vector<platform::Ref<platform::ParticleSystem>> ParticlePool;

    // Set by the root once the record exists.
    PlayerDatabase* pdb = nullptr;

    void onCreate() override;

    static platform::ParticleSystem* Create(const std::string& name, float x, float y);
    // Plays "Prefabs/" + name at (x, y) (where it last was when both are 0); none when particles are
    // off (unless forced) or no such template exists.
    static platform::ParticleSystem* Create(const std::string& name, float x, float y, bool forceCreate);
    // As Create, for an effect of an open popup: drawn over the popups, where the battle's effects are not.
    static platform::ParticleSystem* CreateOverPopups(const std::string& name, float x, float y);
};
