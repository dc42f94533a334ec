#pragma once
#include <functional>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "core/Misc.h"
#include "managers/NumberManager.h"
#include "managers/SoundManager.h"
#include "data/Equipment.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Image.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupFeatureLocked.h"
#include "ui/PopupRebirth.h"
#include "ui/PopupReorder.h"
#include "ui/PopupSummon.h"
#include "ui/PopupVessaStats.h"

// What the controller's tabs and commands asked of the screens that live elsewhere.
class ScreenRecorder : public RecordingHooks {
  public:
    std::vector<std::string> opened; // popups, by class name
};

// The real game scene past its start-up, with every other screen replaced by recorders.
class ControllerFixture : public BattleFixture {
  protected:
    ScreenRecorder screens;
    HookScope<BattleHooks> installScreens{&screens};

    void bootPastStart(const std::function<void(PlayerDatabase&)>& edit = {}) {
        boot(edit);
        g->runSeconds(1.7);
    }

    // Runs a command as a button press would, with every sound stopped first; gives the sounds it played.
    std::vector<std::string> press(const std::string& command) {
        SoundManager* sounds = SoundManager::sharedSoundManager.get();
        for (platform::AudioSource* source : sounds->arrayAudioSource)
            if (source != sounds->arrayAudioSource[0]) source->stop();
        engine->ButtonClick(command);
        std::vector<std::string> played;
        for (size_t i = 1; i < sounds->arrayAudioSource.size(); ++i) {
            platform::AudioSource* source = sounds->arrayAudioSource[i];
            if (source->isPlaying() && source->clip) played.push_back(source->clip->name);
        }
        return played;
    }

    bool lockedNoticeShows(const std::string& body) const {
        PopupFeatureLocked* notice = engine->popupFeatureLocked.get();
        return notice && notice->gameObject()->activeSelf() && notice->TextInfo &&
               notice->TextInfo->text == body;
    }
    // A floating text with these words is rising over the scene.
    bool floatingTextShows(const std::string& words) const {
        std::function<bool(platform::SceneObject*)> search = [&](platform::SceneObject* o) {
            if (!o->activeSelf()) return false;
            if (auto* t = o->getComponent<platform::Text>(); t && t->text == words) return true;
            for (int i = 0; i < o->childCount(); ++i)
                if (search(o->getChild(i))) return true;
            return false;
        };
        return search(engine->numberManager->gameObject());
    }
    // The recorded screens and the real popups of the equipment tab that are open, by class name; the
    // popups are closed again.
    std::vector<std::string> takeOpened();
    void closeLockedNotice() {
        if (PopupFeatureLocked* notice = engine->popupFeatureLocked.get()) notice->HidePopup();
    }

    static std::string text(const platform::Ref<platform::Text>& label) {
        return label ? label->text : "<none>";
    }
    static platform::Sprite* sprite(const std::string& path) { return platform::Resources::loadSprite(path); }
    static platform::Sprite* pictureOf(platform::SceneObject* o) {
        auto* image = o ? o->getComponent<platform::Image>() : nullptr;
        return image ? image->sprite : nullptr;
    }
    static platform::Color colorOf(platform::SceneObject* o) {
        auto* image = o ? o->getComponent<platform::Image>() : nullptr;
        return image ? image->color : platform::Color{};
    }
    static bool buttonActive(platform::SceneObject* o);

    // A crafting started so that `left` seconds of `total` remain now.
    void craftingWithLeft(int total, int left) {
        pdb->craftingTimeMaximumSeconds = total;
        pdb->craftingTimeStart = Misc::GetCurrentSeconds() - (total - left);
        pdb->craftingHour = 1;
    }
};

#include "managers/GenericButtonBehaviour.h"
#include "ui/PopupCostumeInventory.h"
#include "ui/PopupCraftingChoice.h"
#include "ui/PopupCraftingComplete.h"
#include "ui/PopupEquipmentInfo.h"

inline std::vector<std::string> ControllerFixture::takeOpened() {
    std::vector<std::string> opened = screens.opened;
    screens.opened.clear();
    const auto take = [&](auto* popup, const char* name) {
        if (!popup || !popup->gameObject()->activeSelf()) return;
        opened.push_back(name);
        popup->HidePopup();
    };
    take(engine->popupCraftingChoice.get(), "PopupCraftingChoice");
    take(engine->popupInventoryCostume.get(), "PopupCostumeInventory");
    take(engine->popupEquipmentInfo.get(), "PopupEquipmentInfo");
    take(engine->popupRebirth.get(), "PopupRebirth");
    take(engine->popupReorder.get(), "PopupReorder");
    take(engine->popupVessaStats.get(), "PopupVessaStats");
    take(engine->popupSummon.get(), "PopupSummon");
    return opened;
}

inline bool ControllerFixture::buttonActive(platform::SceneObject* o) {
    auto* behaviour = o ? o->getComponent<GenericButtonBehaviour>() : nullptr;
    return behaviour && behaviour->buttonActive;
}
