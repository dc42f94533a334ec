#pragma once
#include <cstdint>
#include <string>

class PlayerDatabase;
class Achievement;

// The running-skill values read and spent by the attack-speed, critical and chaos rules.
struct RunningSkills {
    int32_t skillRapidAttackCount = 0; // charges left
    float skillRapidAttackNumber = 0.0f;
    float skillEagleEyeDuration = 0.0f;
    float skillEagleEyeCritDamage = 0.0f;
    float skillHugeImpactDuration = 0.0f;
};

// The controller's state that the rules and the command button reach: its record, its running skills
// and the button's one-command-per-press guard (only the button reads and writes it).
struct EngineState : RunningSkills {
    PlayerDatabase* pdb = nullptr;
    bool IsClickingButton = false;
};

// The controller as the game rules see it: the refreshes, rewards, popups and saves they trigger. The
// controller derives from it, so its state and these calls are its own; without a scene the defaults
// do nothing but keep the record.
class EngineHooks : public EngineState {
  public:
    virtual ~EngineHooks() = default;

    // A command from a button without an owner: the name of the button's object.
    virtual void ButtonClick(const std::string& what) { (void)what; }

    virtual void RefreshBackground() {}
    virtual void RefreshBottomTab() {}
    virtual void RefreshTabEquipment() {}
    virtual void RefreshTabAchievement() {}
    // Adds `what` diamonds to the record (negative spends them), saturating at the int limits.
    virtual void AddDiamond(int32_t what);

    // Reached through the controller: the root's save, the tutorial step `what` and the
    // achievement toast.
    virtual void SaveGame() {}
    virtual void ShowTutorial(const std::string& what) { (void)what; }
    virtual void ShowAchievementClear(Achievement& what) { (void)what; }
};
