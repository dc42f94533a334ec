/*
 * Fills and opens the list of granted rewards, and closes it again on the thanks button. ShowPopup
 * runs the shared opening steps, pairs rows with rewards by index, then rebuilds the holder's
 * layout. The rows stay in arrayPrefabReward after a closing, so the next opening refills them and
 * makes new ones only where they run short.
 */
#include "ui/PopupRewardList.h"

#include <algorithm>

#include "core/AssetManager.h"
#include "managers/SoundManager.h"
#include "localization/LanguageManager.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/ui/LayoutRebuilder.h"
#include "ui/PopupSteps.h"

platform::Ref<PopupRewardList> PopupRewardList::sharedPopupRewardList;

void PopupRewardList::onCreate() {
    // The instance created last is the one reached through the static reference.
    sharedPopupRewardList = platform::Ref<PopupRewardList>(this);
}

void PopupRewardList::onStart() {
    // ShowPopup may run before onStart; without this check the popup it opened would be switched
    // off again.
    if (!shown) gameObject()->setActive(false);
}

void PopupRewardList::ShowPopup(const std::string& whatTitle,
                                const std::vector<objectReward>& arrayObjectReward) {
    shown = true;
    PopupSteps::Show(gameObject(), engine.get(), PopupSteps::ScaleIn | PopupSteps::Banner);
    if (platform::Text* t = TextTitle.get()) t->text = LanguageManager::GetStringUI(whatTitle);
    if (platform::Text* t = TextThanks.get()) t->text = LanguageManager::GetStringUI("THANKS");

    platform::SceneObject* holder = HolderRewardList.get();
    // The longer of the two lists sets the count, so surplus rows are visited too: 2 rewards and 5
    // rows hide rows 2 to 4, while 5 rewards and 2 rows make three new ones.
    const size_t n = std::max(arrayObjectReward.size(), arrayPrefabReward.size());
    for (size_t i = 0; i < n; ++i) {
        platform::SceneObject* row = i < arrayPrefabReward.size() ? arrayPrefabReward[i].get() : nullptr;
        if (!row) {
            row = platform::instantiate("Prefabs/PrefabReward", holder);
            if (!row) break; // no template: the rows already there are all there is
            row->setLocalScale({1, 1, 1});
            // An emptied reference is refilled at its own index, which keeps row i paired with
            // reward i.
            if (i < arrayPrefabReward.size())
                arrayPrefabReward[i] = row;
            else
                arrayPrefabReward.push_back(row);
        }
        if (i >= arrayObjectReward.size()) {
            row->setActive(false);
            continue;
        }
        const objectReward& reward = arrayObjectReward[i];
        row->setActive(true);
        if (platform::SceneObject* icon = row->findChild("Image"))
            if (auto* image = icon->getComponent<platform::Image>())
                image->sprite = AssetManager::GetSprite(reward.itemImage);
        if (platform::SceneObject* label = row->findChild("Text"))
            if (auto* text = label->getComponent<platform::Text>()) text->text = reward.lineText();
    }
    // Comes after the loop, once each row has its final content and active state.
    if (holder)
        platform::LayoutRebuilder::forceRebuildLayoutImmediate(
            holder->getComponent<platform::RectTransform>());
}

void PopupRewardList::HidePopup() {
    shown = false;
    PopupSteps::Hide(gameObject(), engine.get(), PopupSteps::Banner);
}

void PopupRewardList::ButtonClick(const std::string& what) {
    if (what == "ButtonThanks") {
        HidePopup();
        SoundManager::playAudio("sfxClick");
    }
}
