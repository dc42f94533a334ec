/*
 * Draws one row of the saved medal teams and acts on its taps. The team itself is text in the
 * record's arrayStringMedalTeam, read through teamString: "locked", "open", or names separated by
 * commas. refreshUI turns that text into the row's look and sets isLocked, which ButtonClick later
 * reads, so a change to the text needs a refreshUI before the next tap. Applying a team moves its
 * medals to the front of ArrayMedal, then recalculates the attack and refreshes the displays.
 */
#include "ui/PrefabMedalSquad.h"

#include <algorithm>

#include "battle/Engine.h"
#include "core/AssetManager.h"
#include "core/Misc.h"
#include "managers/NumberManager.h"
#include "managers/ParticleManager.h"
#include "managers/SoundManager.h"
#include "data/hooks/AdsHooks.h"
#include "data/Medal.h"
#include "data/PlayerDatabase.h"
#include "localization/LanguageManager.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupMedalSquad.h"
#include "ui/PopupReorder.h"

namespace {

// Team colours of rows 1 to 4, and the locked row's.
const platform::Color kTeamColour[4] = {Misc::GetColor(255, 25, 25, 1), Misc::GetColor(255, 155, 25, 1),
                                        Misc::GetColor(52, 255, 25, 1), Misc::GetColor(25, 75, 255, 1)};

// Returns a pointer into ArrayMedal, so it holds only until that vector is reordered or resized.
// An unknown name, like an empty one, gives null.
Medal* ownedMedal(PlayerDatabase& pdb, const std::string& nama) {
    if (nama.empty()) return nullptr;
    for (Medal& medal : pdb.ArrayMedal)
        if (medal.nama == nama) return &medal;
    return nullptr;
}

} // namespace

// Gives at least one entry and keeps empty ones: "" gives one empty name, "A,,B" gives three and
// "A," gives two. ButtonClick relies on this count to tell a full team.
std::vector<std::string> splitTeam(const std::string& team) {
    std::vector<std::string> names;
    size_t start = 0;
    for (;;) {
        const size_t comma = team.find(',', start);
        names.push_back(team.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return names;
        start = comma + 1;
    }
}

std::string PrefabMedalSquad::teamString() const {
    Engine* e = engine.get();
    if (!e || !e->pdb || index < 0 || static_cast<size_t>(index) >= e->pdb->arrayStringMedalTeam.size())
        return "";
    return e->pdb->arrayStringMedalTeam[static_cast<size_t>(index)];
}

void PrefabMedalSquad::ctr(PopupMedalSquad* popup, Engine* whatEngine) {
    popupMedalSquad = popup;
    engine = whatEngine;
    refreshUI();
}

void PrefabMedalSquad::refreshUI() {
    Engine* e = engine.get();
    if (!e || !e->pdb) return;
    const std::string s = teamString();
    platform::Log::info("refreshUI = " + s);
    auto* rowImage = gameObject()->getComponent<platform::Image>();
    auto setLabel = [](const platform::Ref<platform::Text>& label, const std::string& words) {
        if (platform::Text* t = label.get()) t->text = words;
    };
    if (s == "locked") {
        isLocked = true;
        setLabel(TextLocked, LanguageManager::GetStringUI("LOCKED"));
        if (platform::Text* t = TextLocked.get()) t->gameObject()->setActive(true);
        setLabel(TextTeamName, "");
        if (rowImage) rowImage->color = Misc::GetColor(92, 64, 10, 1);
        if (platform::SceneObject* edit = ButtonEdit.get()) edit->setActive(false);
        for (const auto& picture : arrayImage)
            if (platform::Image* image = picture.get()) image->gameObject()->setActive(false);
        return;
    }
    isLocked = false;
    if (platform::Text* t = TextLocked.get()) t->gameObject()->setActive(false);
    setLabel(TextTeamName, LanguageManager::GetStringUI("TEAM") + " " + std::to_string(index + 1));
    if (rowImage && index >= 0 && index < 4) rowImage->color = kTeamColour[index];
    if (platform::SceneObject* edit = ButtonEdit.get()) edit->setActive(true);
    setLabel(TextEdit, LanguageManager::GetStringUI("EDIT"));
    const std::vector<std::string> names = splitTeam(s);
    for (size_t k = 0; k < arrayImage.size(); ++k) {
        platform::Image* image = arrayImage[k].get();
        if (!image) continue;
        image->gameObject()->setActive(true);
        // Places past the end of the names, and names that match no owned medal, show the empty
        // picture.
        Medal* medal = k < names.size() ? ownedMedal(*e->pdb, names[k]) : nullptr;
        image->sprite = AssetManager::GetSprite(medal ? medal->imageName : "medal/medal_empty");
    }
}

void PrefabMedalSquad::unlockThis() {
    Engine* e = engine.get();
    if (!e || !e->pdb || index < 0 || static_cast<size_t>(index) >= e->pdb->arrayStringMedalTeam.size())
        return;
    // A single word without commas splits into one name, so the unlocked row counts as unfilled
    // and its next tap opens the editor.
    e->pdb->arrayStringMedalTeam[static_cast<size_t>(index)] = "open";
    const platform::Vec3 at = gameObject()->worldPosition();
    ParticleManager::Create("ParticleOpenTeam", at.x, at.y);
    // Clears isLocked, which still stands from the last drawing; without this the row would go on
    // asking for an ad.
    refreshUI();
}

void PrefabMedalSquad::editThis() {
    platform::Log::info("editThis");
    if (PopupMedalSquad* popup = popupMedalSquad.get()) popup->ChangeTeam(*this);
    SoundManager::playAudio("sfxClick_2");
}

void PrefabMedalSquad::ButtonClick(const std::string& what) {
    if (what == "ButtonEdit") {
        editThis();
        return;
    }
    Engine* e = engine.get();
    if (!e || !e->pdb) return;
    platform::Log::info("call here = " + std::to_string(index));
    if (isLocked) {
        platform::Log::info("Medal Squad Locked = " + std::to_string(index));
        if (AdsHooks::available()) {
            AdsHooks::rememberMedalSquad(this);
            AdsHooks::show("Unlock Medal Team");
        } else if (NumberManager* numbers = e->numberManager.get()) {
            const platform::Vec3 at = gameObject()->worldPosition();
            numbers->ShowFloatingText(LanguageManager::GetStringUI("NoAds"), at.x, at.y, gameObject());
        }
        return;
    }
    const std::vector<std::string> names = splitTeam(teamString());
    platform::Log::info("names = " + std::to_string(names.size()));
    // Counts entries, not owned medals: five names open the editor, while six names are applied
    // even if one of them is no longer owned.
    if (names.size() < 6) {
        editThis();
        return;
    }
    // A hand-edited save may name more than six medals, or more than are owned: the squad has six
    // places and only owned medals can move into them.
    std::vector<Medal>& medals = e->pdb->ArrayMedal;
    // Bounds k for both lists, as names[k] and medals[k] are used below: eight names with five
    // medals give 5.
    const size_t exchanges = std::min({names.size(), size_t{6}, medals.size()});
    // Puts the k-th named medal at place k by exchange, so the one displaced moves to the gap and
    // none is lost. With medals A, B, C and names starting C, A: k = 0 gives C, B, A, and k = 1
    // gives C, A, B. A name that is not found leaves place k as it is.
    for (size_t k = 0; k < exchanges; ++k) {
        for (size_t p = 0; p < medals.size(); ++p) {
            if (medals[p].nama == names[k]) {
                std::swap(medals[p], medals[k]);
                break;
            }
        }
    }
    e->pdb->CalculateNewAttack();
    e->RefreshAllMedalPrefab();
    if (PopupMedalSquad* popup = popupMedalSquad.get()) popup->HidePopup();
    if (PopupReorder* reorder = e->popupReorder.get()) {
        reorder->RefreshUI();
        reorder->spawnParticleEditTeam();
    }
    SoundManager::playAudio("sfxChangeTeam");
}
