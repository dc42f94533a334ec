/*
 * Runs the popup of one medal: a status tab, a skill tab with upgrades, and an inventory of items
 * to use on the medal. ShowPopup links the medal in ActiveMedal; RefreshTabStatus and
 * RefreshTabSkill resolve that link anew and return early when it gives null. Taps arrive in
 * ButtonClick, which changes the medal first and then redraws the tab concerned. SelectSkill
 * stores the chosen slot in the medal itself, and the upgrade count, the button and the skill
 * texts are derived from that slot.
 */
#include "ui/PopupMedalInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "battle/Engine.h"
#include "core/AssetManager.h"
#include "core/ExtensionMethod.h"
#include "core/Misc.h"
#include "core/NumberFormat.h"
#include "core/Refs.h"
#include "core/Values.h"
#include "data/ItemMedal.h"
#include "data/Medal.h"
#include "data/PlayerDatabase.h"
#include "data/Skill.h"
#include "data/Tuning.h"
#include "localization/LanguageManager.h"
#include "managers/GenericButtonBehaviour.h"
#include "managers/ParticleManager.h"
#include "managers/SoundManager.h"
#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "ui/PopupHooks.h"
#include "ui/PopupInfoText.h"
#include "ui/PopupSteps.h"
#include "ui/PrefabItem.h"

using platform::Color;
using platform::SceneObject;

namespace {

using refs::setActive;
using refs::setButtonActive;
using refs::setPicture;
using refs::setText;
using values::addSaturated;
using values::replaceAll;

std::string ui(const std::string& key) {
    return LanguageManager::GetStringUI(key);
}

// The label of a tab toggle: white with outline and shadow when its tab is open, else dark brown.
void styleTabLabel(platform::Text* label, bool open) {
    if (!label) return;
    label->color = open ? Misc::GetColor(255, 255, 255, 1) : Misc::GetColor(64, 41, 10, 1);
    if (auto* outline = label->getComponent<platform::Outline>()) outline->setEnabled(open);
    if (auto* shadow = label->getComponent<platform::Shadow>()) shadow->setEnabled(open);
}

struct ToyColour {
    ItemMedal::enumItemMedalType toy;
    float r, g, b;
};
// A row here also marks the type as one that raises the damage bonus: useSelectedItem finds the
// toy by searching this table.
constexpr ToyColour kToyColours[] = {
    {ItemMedal::enumItemMedalType::ToyBone, 238, 134, 36},
    {ItemMedal::enumItemMedalType::ToyLeaf, 69, 138, 75},
    {ItemMedal::enumItemMedalType::ToyClaw, 255, 36, 36},
    {ItemMedal::enumItemMedalType::ToyMeat, 156, 97, 41},
    {ItemMedal::enumItemMedalType::ToyCrab, 163, 232, 43},
    {ItemMedal::enumItemMedalType::ToyLight, 219, 219, 142},
};

} // namespace

void PopupMedalInfo::onStart() {
    if (!shown) gameObject()->setActive(false);
}

void PopupMedalInfo::onUpdate() {
    if (PopupSteps::EscapePressed()) HidePopup();
}

void PopupMedalInfo::ShowPopup(Medal& whatMedal) {
    Engine* e = engine.get();
    if (!e || !e->pdb) return;
    shown = true;
    ActiveMedal = MedalLink(e->pdb, &whatMedal);
    // Shown again while open (another medal picked behind it), it keeps what it found the first time,
    // so that the flag it set is still cleared when it closes.
    if (!gameObject()->activeSelf()) {
        thereAnotherPopup = e->TherePopup;
        if (!thereAnotherPopup) e->TherePopup = true;
    }
    // Modal, though it keeps the flag itself: nothing beneath it takes a tap.
    PopupSteps::Show(gameObject(), e, PopupSteps::ScaleIn | PopupSteps::Banner | PopupSteps::TakesTaps);
    if (SceneObject* close = ButtonClose.get()) close->setLocalScale({1, 1, 1});

    if (platform::Image* icon = ImageIcon.get()) icon->sprite = AssetManager::GetSprite(whatMedal.imageName);
    setText(TextNama, ui(whatMedal.nama));
    setText(TextSkillPoint, ui("Skill Point :") + " " + std::to_string(whatMedal.skillPointAvailable));
    // Redraws the tab that was open last, since ActiveTab outlives the popup's closing.
    ToggleTab(ActiveTab);
    setText(TextStatus, ui("STATUS"));
    setText(TextSkill, ui("SKILL"));

    // With an item in stock the medal panel moves up by 70 to make room for the inventory;
    // otherwise it stays centred and the inventory is hidden.
    const bool items = playerHasItem();
    if (SceneObject* holder = HolderMedalInfo.get()) holder->setLocalPosition({0, items ? 70.0f : 0.0f, 0});
    setActive(HolderInventory.get(), items);
    if (items) RefreshItemUI();
}

// When another popup was already open, its modal flag and banner state must survive, so the shared
// steps are skipped and just this object is deactivated.
void PopupMedalInfo::HidePopup() {
    Engine* e = engine.get();
    if (!thereAnotherPopup) PopupSteps::Hide(gameObject(), e, PopupSteps::ModalFlag | PopupSteps::Banner);
    gameObject()->setActive(false);
}

void PopupMedalInfo::ButtonClick(const std::string& what) {
    if (what == "ButtonClose") {
        HidePopup();
        SoundManager::playAudio("sfxPop");
    } else if (what == "ImageActiveSkill" || what == "SkillPassive_1" || what == "SkillPassive_2" ||
               what == "SkillPassive_3") {
        // The last character is the slot: SkillPassive_2 gives '2' - '0' = 2. Slot 0 is the active
        // skill, 1 to 3 are the passive ones.
        SelectSkill(what == "ImageActiveSkill" ? 0 : what.back() - '0');
        SoundManager::playAudio("sfxSelect");
    } else if (what == "ToggleStatus" || what == "ToggleSkill") {
        ToggleTab(what == "ToggleStatus" ? 0 : 1);
        SoundManager::playAudio("sfxClick");
    } else if (what == "ButtonUpgrade") {
        Engine* e = engine.get();
        Medal* m = ActiveMedal.get();
        if (!e || !e->pdb || !m || m->skillPointAvailable <= 0) return;
        Skill& skill = m->medalSkill[static_cast<size_t>(m->popupSkillSelected)];
        // With at least one point and one level of room, both tested by now, getUpgradeTimes
        // returns 1 or more.
        if (skill.skillLevel >= skill.getSkillMaxLevel()) return;
        // Taken before the points are reduced, because the count depends on them; the same number
        // is then paid and added.
        const int times = getUpgradeTimes();
        m->skillPointAvailable -= times;
        skill.skillLevel = addSaturated(skill.skillLevel, times);
        ParticleManager::CreateOverPopups("ParticleSkillUpgrade", 0.0f, -0.4f);
        RefreshTabSkill();
        e->pdb->CalculateNewAttack();
        e->RefreshAllMedalPrefab();
        SoundManager::playAudio("sfxLevelSkill");
    } else if (what == "TextStackBonus") {
        if (Engine* e = engine.get())
            if (PopupInfoText* info = e->popupInfoText.get()) info->ShowPopup("ATKBonuses", "helpATKBonuses");
    } else if (what == "ButtonUse") {
        useSelectedItem();
    }
}

// Tab 0 is status and 1 is skill; another number is stored but draws nothing. Pictures, labels and
// panels are all set from one flag, so the two tabs stay opposite to each other.
void PopupMedalInfo::ToggleTab(int whatTab) {
    ActiveTab = whatTab;
    if (whatTab != 0 && whatTab != 1) return;
    const bool skill = whatTab == 1;
    setPicture(ToggleStatus.get(),
               skill ? "UI/popup_medal_toggle_nonactive" : "UI/popup_medal_toggle_active");
    setPicture(ToggleSkill.get(), skill ? "UI/popup_medal_toggle_active" : "UI/popup_medal_toggle_nonactive");
    styleTabLabel(TextSkill.get(), skill);
    styleTabLabel(TextStatus.get(), !skill);
    setActive(TabSkill.get(), skill);
    setActive(TabStatus.get(), !skill);
    if (skill)
        RefreshTabSkill();
    else
        RefreshTabStatus();
}

void PopupMedalInfo::RefreshTabStatus() {
    Engine* e = engine.get();
    Medal* m = ActiveMedal.get();
    if (!e || !e->pdb || !m) return;
    PlayerDatabase& p = *e->pdb;
    const int32_t shownLevel = m->getLevelDisplay();

    setText(TextBaseStatsInfo, ui("Level") + " :\n" + ui("ATK") + " :\n" + ui("Stack") + " :");
    setText(TextBaseStatsNumber,
            std::to_string(shownLevel) + "\n" + m->getAttack(p).print() + "\n" + std::to_string(m->stack));
    platform::Log::info("medal " + m->nama + " stack = " + std::to_string(m->stack));

    std::string bonus = ui("ATK") + " x";
    // Integer division gives 2 for each full 50 levels: 49 shows x1, 50 to 99 show x2, 100 shows
    // x4. The quotient is widened before it is doubled, so the product can't overflow.
    bonus += shownLevel >= 50 ? NumberFormat::n0Int(2 * static_cast<int64_t>(shownLevel / 50)) : "1";
    bonus += "\n\n" + ui("ATK") + " x";
    if (m->stack < 2) {
        bonus += "1";
    } else {
        // Each unit of stack beyond the first adds the multiplier: 0.5 with a stack of 4 gives 0.5
        // * 3 + 1 = 2.5. At a stack of 1 the formula would give the same 1 as the branch above.
        const float r = m->getDamageStackMultiplier() * static_cast<float>(m->stack - 1) + 1.0f;
        // Two decimals, a half going to the even neighbour.
        const float rounded = static_cast<float>(std::nearbyint(static_cast<double>(r * 100.0f))) / 100.0f;
        bonus += NumberFormat::floatText(rounded);
    }
    setText(TextStackBonus, bonus);

    const std::vector<std::string> members = Tuning::getMedalSet(m->medalSet);
    // Counted ahead of the list, because the heading already shows the result; with two of three
    // members owned it ends in [2 / 3].
    int owned = 0;
    for (const std::string& member : members)
        if (p.getMedalByName(member)) ++owned;
    std::string set = Tuning::getSetName(m->medalSet) + " [" + std::to_string(owned) + " / " +
                      std::to_string(members.size()) + "]";
    for (const std::string& member : members)
        set += std::string(p.getMedalByName(member) ? "\n     <color=#00FFFC>" : "\n     <color=#a0a0a0>") +
               ui(member) + "</color>";
    set += "\n" + ui("ATK") + " x" + std::to_string(Tuning::getSetBonusMultiplier(m->medalSet, owned));
    setText(TextMedalSet, set);
}

// Rewrites points, icon and names, then lets SelectSkill redraw the rest for the slot the medal
// remembers, so it also serves as the full refresh after an upgrade.
void PopupMedalInfo::RefreshTabSkill() {
    Medal* m = ActiveMedal.get();
    if (!m) return;
    setText(TextSkillPoint, ui("Skill Point :") + " " + std::to_string(m->skillPointAvailable));
    if (platform::Image* icon = ImageActiveSkill.get())
        icon->sprite = AssetManager::GetSprite(m->medalSkill[0].skillIconImage);
    setText(TextSkillPassive_1, ui(m->medalSkill[1].skillName));
    setText(TextSkillPassive_2, ui(m->medalSkill[2].skillName));
    setText(TextSkillPassive_3, ui(m->medalSkill[3].skillName));
    SelectSkill(m->popupSkillSelected);
}

void PopupMedalInfo::SelectSkill(int whatSkill) {
    Engine* e = engine.get();
    Medal* m = ActiveMedal.get();
    // The range test guards the array index below and keeps the slot stored here within 0 to 3 for
    // the upgrade code, which indexes with it.
    if (!e || !e->pdb || !m || whatSkill < 0 || whatSkill > 3) return;
    m->popupSkillSelected = whatSkill;
    const Skill& s = m->medalSkill[static_cast<size_t>(whatSkill)];

    // There are two markers, one for the active skill and one shared by the three passive ones;
    // the one not in use is hidden.
    if (whatSkill == 0) {
        if (SceneObject* mark = ImageActiveSkillSelected.get()) {
            mark->setActive(true);
            ExtensionMethod::FadeIn(mark, 0.2f);
        }
        setActive(ImagePassiveSkillSelected.get(), false);
    } else {
        setActive(ImageActiveSkillSelected.get(), false);
        if (SceneObject* mark = ImagePassiveSkillSelected.get()) {
            mark->setActive(true);
            ExtensionMethod::FadeIn(mark, 0.2f);
            const Obj* buttons[] = {&SkillPassive_1, &SkillPassive_2, &SkillPassive_3};
            if (SceneObject* button = buttons[whatSkill - 1]->get())
                mark->setWorldPosition(button->worldPosition());
        }
    }

    const int32_t maxLevel = s.getSkillMaxLevel();
    setText(TextNamaSkill,
            ui(s.skillName) + " [" + std::to_string(s.skillLevel) + " / " + std::to_string(maxLevel) + "]");

    const float v = s.getSkillNumber(true);
    std::string info = ui(s.skillName + " Desc");
    // The form with the percent sign has to be replaced first: handled after plain xxx, its sign
    // would be left outside the colour tag.
    info = replaceAll(info, "xxx%", "<color=#FFFF00>" + NumberFormat::floatText(v) + "%</color>");
    info = replaceAll(info, "xxx", "<color=#FFFF00>" + NumberFormat::floatText(v) + "</color>");
    // This placeholder stands for a tenth of the same value: 25 appears as 2.5%.
    info = replaceAll(info, "yyy%", "<color=#FFFF00>" + NumberFormat::floatText(v / 10.0f) + "%</color>");
    // Skills without a cooldown get no such line. The seconds shown come from the medal and the
    // record, not straight from the skill's field.
    if (s.skillMaxCooldown > 0.0f) {
        const std::string c = NumberFormat::floatText(m->getSkillActiveMaxCooldown(*e->pdb));
        // These skills shorten their own cooldown, so the figure changes with their level.
        const bool ownEffect = s.skillType == Skill::ChestCaller || s.skillType == Skill::Smelting ||
                               s.skillType == Skill::DoubleSalary || s.skillType == Skill::Sunshine ||
                               s.skillType == Skill::LoudBark;
        info += "\n" + ui("Cooldown :") + " " + (ownEffect ? "<color=#FFFF00>" + c + "</color>" : c) + " " +
                ui("seconds");
    }
    if (s.skillLevel <= 0) info += "\n" + ui("NotLearned");
    setText(TextInfoSkill, info);

    // Same conditions as the ButtonUpgrade branch in ButtonClick, so the button looks usable when
    // a tap would have an effect.
    const bool live = s.skillLevel < maxLevel && m->skillPointAvailable >= 1;
    setButtonActive(ButtonUpgrade.get(), live);
    setPicture(ButtonUpgrade.get(), live ? "UI/button_fight_boss" : "UI/button_fight_boss_disabled");
    if (platform::Text* label = TextButtonUpgrade.get()) {
        label->color = live ? Misc::GetColor(64, 41, 10, 1) : Misc::GetColor(80, 80, 80, 1);
        label->text = ui("UPGRADE");
        if (live) {
            const int times = getUpgradeTimes();
            if (times > 1) label->text += " x" + std::to_string(times);
        }
    }
}

// Levels the next upgrade buys: one, up to five, or all points, by the level-up option, then cut
// to the room below the maximum. With the five option, 3 points and room for 2, min(5, 3) = 3
// becomes 2. A skill at its maximum gives 0, so callers test for that first.
int PopupMedalInfo::getUpgradeTimes() {
    Engine* e = engine.get();
    Medal* m = ActiveMedal.get();
    if (!e || !e->pdb || !m) return 1;
    const int points = m->skillPointAvailable;
    int times = 1;
    if (e->pdb->optionMedalLevelup == 2)
        times = points;
    else if (e->pdb->optionMedalLevelup == 1)
        times = std::min(5, points);
    const Skill& s = m->medalSkill[static_cast<size_t>(std::clamp(m->popupSkillSelected, 0, 3))];
    const int64_t room = static_cast<int64_t>(s.getSkillMaxLevel()) - s.skillLevel;
    return static_cast<int>(std::min<int64_t>(times, room));
}

// A stack with quantity 0 may be in the list, so the quantities decide and not the list's length.
bool PopupMedalInfo::playerHasItem() {
    Engine* e = engine.get();
    if (!e || !e->pdb) return false;
    for (const ItemMedal& stack : e->pdb->ArrayItemMedal)
        if (stack.quantity > 0) return true;
    return false;
}

void PopupMedalInfo::RefreshItemUI() {
    Engine* e = engine.get();
    if (!e || !e->pdb) return;
    setText(TextUse, ui("USE"));
    std::vector<ItemMedal>& stacks = e->pdb->ArrayItemMedal;
    // Covers the longer of the two lists: missing cells are created, and cells beyond the last
    // stack are handed null in place of an old item.
    const size_t n = std::max(stacks.size(), arrayPrefabItem.size());
    // The selection is dropped before the cells are given their stacks, since it refers to a cell
    // whose item may change.
    SelectItem(nullptr);
    for (size_t i = 0; i < n; ++i) {
        if (i >= arrayPrefabItem.size()) {
            SceneObject* cell = platform::instantiate("Prefabs/PrefabItem", ContentScrollViewItems.get());
            PrefabItem* item = cell ? cell->getComponent<PrefabItem>() : nullptr;
            if (!item) return;
            cell->setLocalScale({1, 1, 1});
            arrayPrefabItem.push_back(item);
        }
        if (PrefabItem* item = arrayPrefabItem[i].get())
            item->ctr(*this, i < stacks.size() ? &stacks[i] : nullptr, false);
    }
}

void PopupMedalInfo::SelectItem(PrefabItem* what) {
    // Done before the reference is overwritten, or the old cell would stay highlighted.
    if (PrefabItem* previous = selectedPrefabItem.get()) previous->toggleSelected(false);
    selectedPrefabItem = what;
    ItemMedal* stack = what ? what->thisItemMedal() : nullptr;
    if (!what || !stack) {
        setActive(ButtonUse.get(), false);
        setText(TextItemDescription, "");
        return;
    }
    what->toggleSelected(true);
    setActive(ButtonUse.get(), true);
    Medal* m = ActiveMedal.get();
    // An item that can't be used on this medal leaves the button visible but disabled and tinted.
    const bool live = m && stack->canUseItem(*m);
    setButtonActive(ButtonUse.get(), live);
    Misc::SetColor(ButtonUse.get(), live ? Color::white() : Tuning::colorButtonDisable);
    std::string description = stack->getDescription();
    if (stack->itemType == ItemMedal::enumItemMedalType::PetFood)
        description = replaceAll(description, "ke level ", "ke level\n");
    setText(TextItemDescription, "<color=white>" + ui(stack->nama) + "</color>\n" + description);
}

void PopupMedalInfo::useSelectedItem() {
    Engine* e = engine.get();
    Medal* m = ActiveMedal.get();
    PrefabItem* cell = selectedPrefabItem.get();
    ItemMedal* stack = cell ? cell->thisItemMedal() : nullptr;
    // Tested before anything is taken, so a use without a medal, a cell or stock costs no item.
    if (!e || !e->pdb || !m || !stack || stack->quantity <= 0) return;
    PlayerDatabase& p = *e->pdb;
    const ItemMedal::enumItemMedalType kind = stack->itemType;

    // The stack pointer is read again below, so this call must leave the entry in the list even at
    // quantity 0.
    p.ReduceItemMedal(kind, 1);
    cell->ctr(*this, stack, true);
    if (stack->quantity <= 0) SelectItem(nullptr);

    // Rapid uses (the button repeats while held) change the medal but skip the effects and the
    // recalculation, which the next slower use or any other change catches up on.
    const float now = platform::Time::time();
    // Counted from the previous use, quick or not: after a pause, uses at 10.0, 10.6 and 11.2 s
    // run the effects once, and one at 12.3 s runs them again.
    const bool quick = now - lastItemUsed <= 1.0f;
    auto effects = [&](const char* particle, const char* sound, const Color* colour) {
        if (quick) return;
        particleAt(particle, ImageIcon ? ImageIcon->gameObject() : nullptr, colour);
        SoundManager::playAudio(sound);
        p.CalculateNewAttack();
        e->RefreshAllMedalPrefab();
    };

    using Kind = ItemMedal::enumItemMedalType;
    if (kind == Kind::PetFood || kind == Kind::Milk) {
        // Both level fields rise by the same 5, so the gap between them is kept, short of
        // saturation.
        if (kind == Kind::PetFood) {
            m->level = addSaturated(m->level, 5);
            m->baseLevel = addSaturated(m->baseLevel, 5);
        } else {
            m->stack = addSaturated(m->stack, 4);
        }
        // The tab is redrawn on quick uses too, so the numbers keep up while the button is held.
        RefreshTabStatus();
        if (kind == Kind::PetFood)
            effects("ParticlePetfood", "sfx_petfood", nullptr);
        else
            effects("ParticleMilk", "sfx_milk", nullptr);
    } else if (kind == Kind::Whistle) {
        // The whistle acts on the first passive skill, slot 1, which is selected below so that its
        // new figures show.
        Skill& instinct = m->medalSkill[1];
        instinct.whistleEffect = addSaturated(instinct.whistleEffect, 1);
        platform::Log::info("instinctSkill = " + instinct.skillName);
        if (!quick) {
            ToggleTab(1);
            particleAt("ParticleWhistle", SkillPassive_1.get());
            SoundManager::playAudio("sfx_whistle");
        }
        SelectSkill(1);
    } else {
        // Each use of a toy in the table adds the same 0.1; the row found picks the particle's
        // tint.
        for (const ToyColour& toy : kToyColours) {
            if (toy.toy != kind) continue;
            m->stackDamageBonus += 0.1f;
            RefreshTabStatus();
            const Color colour = Misc::GetColor(toy.r, toy.g, toy.b, 1);
            effects("ParticleToyItem", "sfx_toyitem", &colour);
        }
    }
    lastItemUsed = now;
}

// Without an anchor the particle appears at the default position, and without a colour it keeps
// its own.
void PopupMedalInfo::particleAt(const std::string& name, SceneObject* where, const Color* color) {
    const platform::Vec3 at = where ? where->worldPosition() : platform::Vec3{};
    platform::ParticleSystem* particle = ParticleManager::CreateOverPopups(name, at.x, at.y);
    if (particle && color) particle->startColor = *color;
}
