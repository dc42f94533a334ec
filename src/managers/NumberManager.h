#pragma once
#include <string>
#include <vector>
#include "core/double_vintrel.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"

class EngineHooks;
class FloatingText;
class NumberIcon;
class PlayerDatabase;

// The short-lived texts that rise over the battle and the screens: damage, gold, medal drops, the
// skill banner, free texts and icons. Each kind has a pool that grows on demand and is reused once
// a text has faded; nothing is destroyed.
class NumberManager : public platform::Component {
  public:
    enum damageNumberModifier : int32_t {
        None = 0,
        HeavyHit = 1,
        Critical = 2,
        SecondHand = 3,
        Chaos = 4,
    };

  private:
    std::vector<platform::Ref<platform::Text>> arrayDamageNumber;
    std::vector<platform::Ref<platform::Text>> arrayGoldNumber;
    std::vector<platform::Ref<platform::Text>> arrayMedalDrop;
    std::vector<platform::Ref<platform::Text>> arraySkillText; // at most one: the skill banner
    std::vector<platform::Ref<FloatingText>> arrayFloatingText;
    std::vector<platform::Ref<NumberIcon>> arrayNumberIcon;
    EngineHooks* engine = nullptr;
    PlayerDatabase* pdb = nullptr;

  public:
    void onStart() override;

    // Binds the controller and its record.
    void ctr(EngineHooks& controller);

    void ShowDamageNumber(const double_vintrel& value, float x, float y, damageNumberModifier modifier);
    // "+" + the printed value + " " + the word for "Gold".
    void ShowGoldNumber(const double_vintrel& value, float x, float y);
    void ShowMedalGet(float x, float y);
    void ShowMedalGet(float x, float y, const std::string& key);
    // The single skill banner; a new text cuts the previous one short.
    void ShowSkillText(const std::string& text);
    // `parent` none means the manager's own object.
    void ShowFloatingText(const std::string& text, float x, float y, platform::SceneObject* parent = nullptr);
    void ShowNumberIcon(const std::string& spritePath, const std::string& text, float x, float y,
                        platform::SceneObject* parent = nullptr);
    // Deactivates the damage and gold texts that have faded out.
    void clearMemory();

    // Pool sizes, for the game's checks and tests.
    std::size_t damagePoolSize() const { return arrayDamageNumber.size(); }
    std::size_t goldPoolSize() const { return arrayGoldNumber.size(); }
    std::size_t medalPoolSize() const { return arrayMedalDrop.size(); }
    std::size_t skillPoolSize() const { return arraySkillText.size(); }
    std::size_t floatingPoolSize() const { return arrayFloatingText.size(); }
    std::size_t iconPoolSize() const { return arrayNumberIcon.size(); }

  private:
    bool showNumbers() const;
    platform::Text* takeText(std::vector<platform::Ref<platform::Text>>& pool, const char* templatePath);
    platform::Text* makeText(const char* templatePath);
};
