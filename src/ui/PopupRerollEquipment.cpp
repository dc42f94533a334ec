/*
 * Shows one piece of equipment and, for diamonds, gives it a new random prefix and suffix.
 * ShowPopup opens the window and hands the item to RefreshPopup, which remembers it and fills in
 * the texts. A successful reroll changes that same item in place, calls RefreshPopup again to show
 * the result, and locks further rerolls for one second through canClick. The attack and the
 * equipment info popup are updated afterwards.
 */
#include "ui/PopupRerollEquipment.h"

#include "core/Refs.h"
#include "battle/Engine.h"
#include "core/AssetManager.h"
#include "core/ExtensionMethod.h"
#include "managers/SoundManager.h"
#include "data/Equipment.h"
#include "data/PlayerDatabase.h"
#include "localization/LanguageManager.h"
#include "platform/Image.h"
#include "platform/ParticleSystem.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupEquipmentInfo.h"
#include "ui/PopupInfoText.h"
#include "ui/PopupSteps.h"

namespace {

// ShowPopup and HidePopup pass the same set, so what is opened and what is closed stay matched.
constexpr unsigned kSteps = PopupSteps::ModalFlag | PopupSteps::ScaleIn;

} // namespace

void PopupRerollEquipment::onStart() {
    if (!shown) gameObject()->setActive(false);
}

void PopupRerollEquipment::onUpdate() {
    if (PopupSteps::EscapePressed()) HidePopup();
}

void PopupRerollEquipment::ShowPopup(Equipment* what) {
    shown = true;
    PopupSteps::Show(gameObject(), engine.get(), kSteps);
    // Hides the effect of an earlier reroll, so it does not appear on opening.
    if (platform::ParticleSystem* p = ParticleEffect.get()) p->gameObject()->setActive(false);
    RefreshPopup(what);
}

// The item is remembered by pointer and changed later by reroll, so it must stay alive while the
// popup uses it. A null item is stored too, which makes reroll do nothing, and the texts keep
// their previous content.
void PopupRerollEquipment::RefreshPopup(Equipment* what) {
    thisEquipment = what;
    Engine* e = engine.get();
    if (!what || !e || !e->pdb) return;
    refs::setText(TextTitle, LanguageManager::GetStringUI("RE-ROLL EQUIPMENT"));
    refs::setText(TextReroll, LanguageManager::GetStringUI("RE-ROLL"));
    const platform::Color colour = what->getRarityColor();
    if (platform::Text* t = TextNama.get()) {
        t->text = what->GetName();
        t->color = colour;
    }
    if (platform::Image* bg = ImageBg.get()) bg->color = colour;
    if (platform::Image* image = ImageItem.get()) image->sprite = AssetManager::GetSprite(what->SpriteName);
    std::string info = LanguageManager::GetStringUI("Level") + " " + std::to_string(what->level);
    // The set adds a line of its own between the level and the item's stats; an item outside the
    // three sets gets no extra line.
    switch (what->getWeaponSet(*e->pdb)) {
    case Equipment::setSharpWeapon:
        info += "\n" + LanguageManager::GetStringUI("Sharp Weapon Set");
        break;
    case Equipment::setBluntWeapon:
        info += "\n" + LanguageManager::GetStringUI("Blunt Weapon Set");
        break;
    case Equipment::setPocketWeapon:
        info += "\n" + LanguageManager::GetStringUI("Pocket Weapon Set");
        break;
    default:
        break;
    }
    refs::setText(TextInfo, info + "\n" + what->getInfoString(false));
    refs::setText(TextDiamond, std::to_string(e->pdb->playerDiamond));
    // Takes away a shortage message left from an earlier attempt, both on opening and after a paid
    // reroll.
    if (platform::Text* t = TextNotEnough.get()) t->gameObject()->setActive(false);
}

void PopupRerollEquipment::HidePopup() {
    shown = false;
    PopupSteps::Hide(gameObject(), engine.get(), kSteps);
}

void PopupRerollEquipment::enableClick() {
    canClick = true;
}

// The click lock, the record and the item are checked first and the price next, so a refused
// attempt changes neither diamonds nor item. A balance equal to the price is enough.
void PopupRerollEquipment::reroll() {
    Engine* e = engine.get();
    if (!canClick || !e || !e->pdb || !thisEquipment) return;
    if (e->pdb->playerDiamond < rerollCost) {
        if (platform::Text* t = TextNotEnough.get()) {
            platform::SceneObject* o = t->gameObject();
            // Repeated clicks would otherwise leave the earlier fade running on the same text
            // while it is being shown again. The colour is set back to white below because that
            // fade has lowered its alpha.
            ExtensionMethod::ClearAllTween(o);
            o->setActive(true);
            t->text = LanguageManager::GetStringUI("Not enough diamonds");
            t->color = platform::Color::white();
            ExtensionMethod::FadeTo(o, 0.0f, 0.5f, 2.0f);
        }
        if (platform::Text* t = TextDiamond.get()) ExtensionMethod::ScaleRebound(t->gameObject(), 1.1f, 0.5f);
        return;
    }
    // Payment and the new roll both come before RefreshPopup, which prints the diamond balance and
    // the item's name and stats.
    e->AddDiamond(-rerollCost);
    thisEquipment->RandomizePrefixSuffix();
    RefreshPopup(thisEquipment);
    // Further clicks are ignored until the scheduled enableClick runs a second later, so a quick
    // double click pays for one reroll only.
    canClick = false;
    schedule("enableClick", 1.0f, &PopupRerollEquipment::enableClick);
    // Parts that are not set become null in this list and are skipped.
    for (platform::SceneObject* o :
         {ImageItem ? ImageItem->gameObject() : nullptr, TextNama ? TextNama->gameObject() : nullptr,
          TextInfo ? TextInfo->gameObject() : nullptr})
        if (o) ExtensionMethod::FadeIn(o, 0.5f);
    if (platform::ParticleSystem* p = ParticleEffect.get()) {
        p->gameObject()->setActive(true);
        p->play();
    }
    // The new prefix and suffix can change the item's stats, so the attack is worked out again.
    e->pdb->CalculateNewAttack();
    SoundManager::playAudio("sfx_reroll");
    // The info popup is refreshed as well, so that it does not keep the old roll.
    if (PopupEquipmentInfo* info = e->popupEquipmentInfo.get()) info->RefreshEquipmentInfo(false);
}

void PopupRerollEquipment::ButtonClick(const std::string& what) {
    if (what == "ButtonReroll") {
        reroll();
    } else if (what == "ButtonInfoReroll") {
        if (Engine* e = engine.get())
            if (PopupInfoText* info = e->popupInfoText.get())
                info->ShowPopup("RE-ROLL EQUIPMENT", "RE-ROLL INFO");
    } else if (what == "ButtonClose") {
        HidePopup();
    }
}
