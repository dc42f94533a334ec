#pragma once
#include <string>

#include "battle/Engine.h"
#include "managers/GenericButtonBehaviour.h"
#include "core/NumberFormat.h"
#include "data/Tuning.h"
#include "localization/LanguageManager.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "ui/MedalPrefab.h"
#include "ui/PopupGetMedal.h"
#include "ui/PopupInfoText.h"
#include "ui/PopupMedalInfo.h"
#include "ui/PopupTutorial.h"
#include "ui/PrefabItem.h"
#include "ui/PopupFixture.h"

// The game scene with its medal rows and popups, booted from a record with a Dog medal.
class MedalFixture : public PopupFixture {
  protected:
    MedalPrefab* row(size_t i) const { return engine->arrayMedalPrefab.at(i).get(); }
    // Goes by position, not by name: after a reorder this is whichever medal stands first. Take
    // the reference again after the list has grown.
    Medal& dog() const { return pdb->ArrayMedal.at(0); }

    static std::string words(const std::string& key) { return LanguageManager::GetStringUI(key); }

    // The text of a child of `parent`, found by a path of names.
    static std::string textAt(platform::SceneObject* parent, const char* path) {
        platform::SceneObject* o = parent ? parent->findChild(path) : nullptr;
        platform::Text* t = o ? o->getComponent<platform::Text>() : nullptr;
        return t ? t->text : std::string("<none>");
    }
    static std::string textOf(const platform::Ref<platform::Text>& t) {
        return t ? t->text : std::string("<none>");
    }
    static bool live(platform::SceneObject* button) {
        auto* b = button ? button->getComponent<GenericButtonBehaviour>() : nullptr;
        // Reads the button's own flag, which is separate from whether its object is visible.
        return b && b->buttonActive;
    }
    static std::string spriteOf(platform::SceneObject* o) {
        auto* image = o ? o->getComponent<platform::Image>() : nullptr;
        return image && image->sprite ? image->sprite->name : std::string("<none>");
    }
};
