/*
 * Gives the equipment and costume tests a booted game scene with the equipment tab open, plus
 * builders for items and readers for what is on screen. A test passes `bootEquipment` an edit of
 * the record, which is applied before the scene starts, and then drives the popups through the
 * engine. The readers turn a missing text or popup into a plain value, so a check fails with a
 * message instead of crashing.
 */
#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/Engine.h"
#include "data/Equipment.h"
#include "localization/LanguageManager.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/ListRowsWindow.h"
#include "ui/PopupCostumeInventory.h"
#include "ui/PopupCraftingChoice.h"
#include "ui/PopupCraftingComplete.h"
#include "ui/PopupEquipmentInfo.h"
#include "ui/PopupEquipmentInventory.h"
#include "ui/PopupFixture.h"
#include "ui/PopupInfoText.h"
#include "ui/PopupRerollEquipment.h"
#include "ui/PrefabCostumeInventory.h"
#include "ui/PrefabEquipmentInventory.h"
#include "ui/PrefabInventoryRefine.h"

// The game scene with the equipment tab open, from a record past the stage of the first slot.
class EquipmentFixture : public PopupFixture {
  protected:
    // `edit` runs last and can override the stage and the unlock flag set here.
    void bootEquipment(const std::function<void(PlayerDatabase&)>& edit = {}) {
        bootPastStart([&](PlayerDatabase& r) {
            r.achievementHighestStage = 100;
            r.hasUnlockedEquipments = true;
            if (edit) edit(r);
        });
        engine->ChangeTab("ButtonTabEquipment");
    }

    static std::string words(const std::string& key) { return LanguageManager::GetStringUI(key); }
    static std::string textOf(const platform::Ref<platform::Text>& t) {
        return t ? t->text : std::string("<none>");
    }
    // Asks for the whole hierarchy: a popup that is active itself but sits under an inactive
    // parent counts as hidden.
    static bool shown(const platform::Component* popup) {
        return popup && popup->gameObject()->activeInHierarchy();
    }
    template <class T> static bool shown(const platform::Ref<T>& popup) { return shown(popup.get()); }

    // Fills in just what it is given and does not match affixes to rarity: a Rare item without
    // affixes stays that way.
    static Equipment item(const char* nama, Equipment::enumEquipmentRarity rarity, int level,
                          Equipment::enumEquipmentPrefix prefix = Equipment::enumEquipmentPrefix::None,
                          Equipment::enumEquipmentSuffix suffix = Equipment::enumEquipmentSuffix::None) {
        Equipment e;
        e.nama = nama;
        e.SpriteName = std::string("equipment/") + nama;
        e.level = level;
        e.equipRarity = rarity;
        e.equipPrefix = prefix;
        e.equipSuffix = suffix;
        return e;
    }
    static Equipment stone() {
        Equipment e;
        e.ctrRefineStone();
        return e;
    }
    static void addStones(PlayerDatabase& r, int n) {
        for (int i = 0; i < n; ++i)
            r.arrayInventoryEquipment.push_back(stone());
    }

    // The shown rows of a list, in their order on screen.
    template <class Row> std::vector<Row*> shownRows(platform::SceneObject* content) const {
        std::vector<Row*> rows;
        for (int i = 0; content && i < content->childCount(); ++i) {
            platform::SceneObject* o = content->getChild(i);
            if (o->activeSelf())
                if (auto* r = o->getComponent<Row>()) rows.push_back(r);
        }
        // Sorted by height, highest first, because rows that are reused while scrolling need not
        // be in screen order among the children.
        std::sort(rows.begin(), rows.end(), [](Row* a, Row* b) {
            return a->gameObject()->localPosition().y > b->gameObject()->localPosition().y;
        });
        return rows;
    }
};
