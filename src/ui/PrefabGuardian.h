#pragma once
#include <string>

#include "managers/ClickableGenericButton.h"
#include "platform/Ref.h"

class Engine;
class Guardian;
namespace platform {
class Image;
}

// One owned guardian's icon in the guardian tab; a tap opens its popup.
class PrefabGuardian : public ClickableGenericButton {
  public:
    platform::Ref<Engine> engine;

  private:
    platform::Ref<platform::Image> thisImage;
    // Guardians are only ever appended to the record's list, so the place finds the same one again.
    int guardianIndex = -1;

  public:
    void onCreate() override;
    void ctr(Engine& whatEngine, Guardian& whatGuardian);
    void ButtonClick(const std::string& what) override;
    // The guardian shown, or nullptr.
    Guardian* thisGuardian() const;

  private:
    void becomeButton();
};
