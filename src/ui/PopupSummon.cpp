/*
 * Draws up to three guardians the player lacks, lets one be marked, and adds it to the player's
 * data for rebirth tokens. ShowPopup fills chooseGuardian and the cells; ChooseGuardian keeps an
 * index into that list in varSelected and reveals the confirm button; summon then pays, stores the
 * guardian and refreshes what shows it. Clicks arrive in ButtonClick by name, and Escape closes
 * the popup without spending anything.
 */
#include "ui/PopupSummon.h"

#include <algorithm>

#include "battle/Engine.h"
#include "core/AssetManager.h"
#include "core/ExtensionMethod.h"
#include "core/Refs.h"
#include "managers/SoundManager.h"
#include "data/hooks/GameServicesHooks.h"
#include "data/PlayerDatabase.h"
#include "localization/LanguageManager.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupSteps.h"

namespace {

// Used by both ShowPopup and HidePopup, so closing undoes exactly the steps that opening took.
constexpr unsigned kSteps = PopupSteps::ModalFlag | PopupSteps::BlackScreen | PopupSteps::ScaleIn;

} // namespace

void PopupSummon::onStart() {
    if (!shown) gameObject()->setActive(false);
}

void PopupSummon::onUpdate() {
    // The shown check matters: hiding a closed popup would clear the TherePopup flag that another
    // popup may have set.
    if (shown && PopupSteps::EscapePressed()) HidePopup();
}

void PopupSummon::ShowPopup() {
    Engine* e = engine.get();
    if (!e || !e->pdb) return;
    shown = true;
    if (platform::ParticleSystem* particle = thisParticle.get()) particle->play();
    PopupSteps::Show(gameObject(), e, kSteps, BlackScreenPopup.get());
    refs::setText(TextTitle, LanguageManager::GetStringUI("ChooseGuardian"));
    // An earlier opening may have left the mark and the confirm button on; they stay off until
    // ChooseGuardian records a pick.
    if (platform::SceneObject* mark = SelectedGuardian.get()) mark->setActive(false);
    if (platform::SceneObject* choose = ButtonChoose.get()) choose->setActive(false);
    refs::setText(TextGuardian, "");
    refs::setText(TextChoose, LanguageManager::GetStringUI("SUMMON"));

    const std::vector<Guardian>& owned = e->pdb->ArrayGuardian;
    // With two kinds left m is 2, and the third cell is hidden below.
    const int m = std::min(3, Guardian::maxGuardian - static_cast<int>(owned.size()));
    platform::Log::info("maxchoose = " + std::to_string(m));
    std::vector<Guardian::EnumGuardianType> kinds;
    for (int kind = 0; kind < Guardian::maxGuardian; ++kind) {
        const auto type = static_cast<Guardian::EnumGuardianType>(kind);
        if (std::none_of(owned.begin(), owned.end(),
                         [type](const Guardian& g) { return g.guardianType == type; }))
            kinds.push_back(type);
    }
    // Shuffled before the cut to three, so any kind not owned can be offered; each kind was added
    // once, so none appears twice.
    ExtensionMethod::Shuffle(kinds);
    chooseGuardian.clear();
    for (size_t i = 0; i < kinds.size() && i < 3; ++i)
        chooseGuardian.emplace_back(kinds[i]);

    const Obj* cells[] = {&Choice_1, &Choice_2, &Choice_3};
    for (int i = 0; i < 3; ++i) {
        platform::SceneObject* cell = cells[i]->get();
        if (!cell) continue;
        cell->setActive(i == 0 || i < m);
        if (static_cast<size_t>(i) < chooseGuardian.size())
            if (auto* image = cell->getComponent<platform::Image>())
                image->sprite = AssetManager::GetSprite(chooseGuardian[static_cast<size_t>(i)].SpriteName);
    }
}

void PopupSummon::HidePopup() {
    shown = false;
    PopupSteps::Hide(gameObject(), engine.get(), kSteps, BlackScreenPopup.get());
}

void PopupSummon::ChooseGuardian(int n) {
    const Obj* cells[] = {&Choice_1, &Choice_2, &Choice_3};
    // The upper bound follows the offers drawn, not the cells, so it also rejects every pick once
    // summon has emptied the list.
    if (n < 1 || n > 3 || static_cast<size_t>(n) > chooseGuardian.size()) return;
    if (platform::SceneObject* mark = SelectedGuardian.get()) {
        mark->setActive(true);
        mark->setLocalScale({1, 1, 1});
        if (platform::SceneObject* cell = cells[n - 1]->get()) mark->setWorldPosition(cell->worldPosition());
    }
    if (platform::SceneObject* choose = ButtonChoose.get()) choose->setActive(true);
    // Offers count from 1 and the list from 0: Choice_2 stores 1.
    varSelected = n - 1;
    const Guardian& offer = chooseGuardian[static_cast<size_t>(varSelected)];
    refs::setText(TextGuardian,
                  offer.getGuardianName() + "\n<color=#E3D5A9>" + offer.getGuardianDesc(1) + "</color>");
}

void PopupSummon::summon() {
    Engine* e = engine.get();
    if (!e || !e->pdb || static_cast<size_t>(varSelected) >= chooseGuardian.size()) return;
    PlayerDatabase& pdb = *e->pdb;
    // A second tap before the popup closed, or tokens spent elsewhere, must not drive them negative.
    const double_vintrel cost = pdb.getCostSummonGuardian();
    if (pdb.playerRebirthToken < cost) return;
    pdb.playerRebirthToken -= cost;
    // Stored before the clear below. The emptied list then makes a repeated call return at the
    // first check, so one opening yields at most one guardian.
    pdb.ArrayGuardian.push_back(chooseGuardian[static_cast<size_t>(varSelected)]);
    chooseGuardian.clear();
    e->RefreshTabGuardian();
    // The new guardian is already in ArrayGuardian here, so the recalculation sees it.
    pdb.CalculateNewAttack();
    e->RefreshAllMedalPrefab();
    GameServicesHooks::increment("achievement_summon_party");
    GameServicesHooks::increment("achievement_football_team");
    HidePopup();
    SoundManager::playAudio("sfx_openMedal");
}

void PopupSummon::ButtonClick(const std::string& what) {
    if (what == "ButtonClose") {
        HidePopup();
    } else if (what == "Choice_1" || what == "Choice_2" || what == "Choice_3") {
        // The last character is the offer's number: '2' - '0' gives 2.
        ChooseGuardian(what.back() - '0');
        SoundManager::playAudio("sfxSelect");
    } else if (what == "ButtonChoose") {
        summon();
    }
}
