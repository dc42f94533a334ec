#pragma once
#include <string>

#include "managers/ClickableGenericButton.h"
#include "data/Medal.h"
#include "data/Skill.h"
#include "platform/Ref.h"

class Engine;
class GenericButtonBehaviour;
class PlayerDatabase;
namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

// One button of the skill bar: shows the active skill of the medal in its squad slot with its
// cooldown, and a press uses that skill, writing its effect into the controller's running-skill fields.
// The scene gives it the children "ImageCooldown", "TextCooldown" and "ParticleON".
class ButtonSkill : public ClickableGenericButton {
  public:
    platform::Ref<Engine> engine;
    platform::Ref<platform::Image> thisImage; // the skill icon
    platform::Ref<platform::Image> ImageCooldown;
    platform::Ref<platform::Text> TextCooldown;

  private:
    // The medal is kept as its slot in the record's list, so a list that grows or is reordered
    // between two bindings never leaves the button holding a stale medal.
    int thisMedalSlot = -1;
    platform::Ref<platform::SceneObject> ParticleON;
    platform::Ref<GenericButtonBehaviour> thisButton;
    Skill::SkillType currentActiveSkillType = Skill::HeavyHit;
    bool isautomatronClick = false;
    bool hasFoundChildren = false;

  public:
    void onCreate() override;
    void onUpdate() override;

    // Binds the button to a squad slot: `medal` is an entry of the controller's record, or none for an
    // empty slot (a medal that is not in the record counts as none).
    void Ctr(Engine& engine, Medal* medal);
    // Uses the skill; the name is not looked at.
    void ButtonClick(const std::string& what) override;
    // A press by the Automatron skill or the debug mode: it goes through open popups.
    void ButtonClickAutomatron();
    // Hides the effect particle and has the record work its attack out again.
    void endOfSkillDuration();
    // Shows the effect particle when the player's particle option is on.
    void TurnOnParticle();

    // The medal of the slot, or none.
    Medal* getThisMedal() const;
    Skill::SkillType getCurrentActiveSkillType() const { return currentActiveSkillType; }
    platform::SceneObject* getParticleON() const { return ParticleON.get(); }

  private:
    void findChildren();
    PlayerDatabase* record() const;
    void applyEffect(Engine& e, PlayerDatabase& pdb, Skill::SkillType t, float n, float b, float C);
    void levelUpSet(Engine& e, PlayerDatabase& pdb, Medal::enumMedalSet set);
    void setButtonActive(bool value);
};
