/*
 * Opens medal boxes, one per tap or all at once, and shows what they held. ShowPopup resets the
 * view and enables taps after a delay; onUpdate turns a tap into OpenMedal and clears `canClick`,
 * so the next box needs ButtonOpenAnother, whose timer sets it again. ButtonOpenAll draws for all
 * boxes in one loop and lists the totals. Both ways spend playerMedalLoot and add the medals
 * through the engine.
 */
#include "ui/PopupGetMedal.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "battle/Engine.h"
#include "core/AssetManager.h"
#include "core/ExtensionMethod.h"
#include "core/Refs.h"
#include "data/Medal.h"
#include "data/PlayerDatabase.h"
#include "localization/LanguageManager.h"
#include "managers/GenericButtonBehaviour.h"
#include "managers/SoundManager.h"
#include "platform/Image.h"
#include "platform/ParticleSystem.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupSteps.h"

using platform::SceneObject;

namespace {

using refs::setActive;
using refs::setButtonActive;
using refs::setText;

constexpr unsigned kSteps = PopupSteps::ModalFlag | PopupSteps::BlackScreen | PopupSteps::Banner;

std::string ui(const std::string& key) {
    return LanguageManager::GetStringUI(key);
}

void setScale(const platform::Ref<SceneObject>& object, float scale) {
    if (SceneObject* o = object.get()) o->setLocalScale({scale, scale, 1});
}

// ShowPopup switches ParticleNew and ParticleOpen off, so the object must be made active again
// before it plays.
void play(const platform::Ref<platform::ParticleSystem>& particle) {
    if (platform::ParticleSystem* p = particle.get()) {
        p->gameObject()->setActive(true);
        p->play();
    }
}

// The usual text order of a word list: letters compared regardless of case first, and on a tie the
// lower-case form first.
bool textBefore(const std::string& a, const std::string& b) {
    // The parameter is unsigned char because std::tolower has undefined behaviour for most
    // negative values, which a plain char can hold in non-ASCII text.
    auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    std::string la(a.size(), ' '), lb(b.size(), ' ');
    std::transform(a.begin(), a.end(), la.begin(), lower);
    std::transform(b.begin(), b.end(), lb.begin(), lower);
    if (la != lb) return la < lb;
    // In ASCII, capitals sort before small letters, so the reversed comparison puts "gold" ahead
    // of "Gold". Equal strings give false, as std::sort requires.
    return a > b;
}

} // namespace

void PopupGetMedal::onStart() {
    if (!shown) gameObject()->setActive(false);
}

void PopupGetMedal::onUpdate() {
    if (canClick && PopupSteps::PointerReleased()) {
        // Cleared before opening, so that one tap opens one box.
        canClick = false;
        OpenMedal();
    }
    if (PopupSteps::EscapePressed()) HidePopup();
}

void PopupGetMedal::ShowPopup() {
    Engine* e = engine.get();
    if (!e || !e->pdb) return;
    shown = true;
    PopupSteps::Show(gameObject(), e, kSteps & ~PopupSteps::Banner, BlackScreenPopup.get());
    canClick = false;
    setText(TextTitle.get(), ui("OPEN MEDALS"));
    if (platform::Image* image = ImageMedal.get()) {
        image->sprite = AssetManager::GetSprite("medal/medal_empty");
        image->gameObject()->setActive(true);
    }
    setActive(TextTitle, true);
    setActive(ButtonOpenAnother, false);
    setActive(TextMedal, false);
    setActive(BgMedal, false);
    if (platform::ParticleSystem* p = ParticleNew.get()) p->gameObject()->setActive(false);
    if (platform::ParticleSystem* p = ParticleOpen.get()) p->gameObject()->setActive(false);
    const int boxes = e->pdb->playerMedalLoot;
    // Opening all at once is offered from three boxes; one or two are opened by tapping.
    setActive(ButtonOpenAll, boxes >= 3);
    if (boxes >= 3)
        if (platform::Text* label = TextOpenAll.get())
            label->text = ui("OPEN ALL") + " (" + std::to_string(boxes) + ")";
    if (platform::Text* result = TextRewardOpenAll.get()) result->gameObject()->setActive(false);
    setButtonActive(ButtonClose, true);
    setScale(ButtonClose, 1);
    setText(TextClose.get(), ui("CLOSE"));
    setScale(ButtonOpenAnother, 1);
    // OpenMedal animates the scale of TextMedal and BgMedal, so each show starts them from 1
    // again.
    setScale(TextMedal, 1);
    setScale(BgMedal, 1);
    // The tap that opened the popup must not open a box as well.
    schedule("enableClick", 0.5f, &PopupGetMedal::enableClick);
    PopupSteps::Show(nullptr, nullptr, PopupSteps::Banner);
}

void PopupGetMedal::HidePopup() {
    Engine* e = engine.get();
    canClick = false;
    PopupSteps::Hide(gameObject(), e, kSteps, BlackScreenPopup.get());
    if (!e || !e->pdb) return;
    // The tutorial is asked for when ArrayMedal holds seven or more entries and its flag is still
    // unset.
    if (!e->pdb->tutorial_7medals && e->pdb->ArrayMedal.size() > 6) e->ShowTutorial("7_medal");
    e->RefreshButtonTopLeft();
}

void PopupGetMedal::enableClick() {
    canClick = true;
}

void PopupGetMedal::OpenMedal() {
    Engine* e = engine.get();
    if (!e || !e->pdb || e->pdb->playerMedalLoot <= 0) return;
    PlayerDatabase& p = *e->pdb;
    play(ParticleOpen);
    // The box is paid for before the draw, so `left` below counts what remains: starting from 3
    // boxes, the button reads (2).
    p.playerMedalLoot -= 1;
    const Medal medal = p.GetRandomMedalLoot();
    // The medal goes in first, so that the achievement check, the attack and the medal prefabs are
    // worked out with it included.
    e->AddMedal(medal);
    e->MedalCheckAchievement();
    p.CalculateNewAttack();
    e->RefreshAllMedalPrefab();
    e->RefreshButtonTopLeft();

    if (platform::Image* image = ImageMedal.get()) image->sprite = AssetManager::GetSprite(medal.imageName);
    setActive(BgMedal, true);
    setActive(TextMedal, true);
    setText(TextMedal.get(), ui(medal.nama));
    ExtensionMethod::ScaleRebound(BgMedal.get(), 1.2f, 0.2f);
    ExtensionMethod::ScaleRebound(TextMedal.get(), 1.2f, 0.2f);
    const int left = p.playerMedalLoot;
    // After the last box the button stays hidden and `canClick` stays off, which leaves closing as
    // the next step.
    setActive(ButtonOpenAnother, left > 0);
    if (left > 0) {
        setButtonActive(ButtonOpenAnother, true);
        setText(TextOpenAnother.get(), ui("OPEN ANOTHER") + " (" + std::to_string(left) + ")");
    }
    // Bulk opening is available only until the first single box is opened; a later ShowPopup
    // offers it again if at least three remain.
    setActive(ButtonOpenAll, false);
    SoundManager::playAudio("sfx_openMedal");
}

void PopupGetMedal::ButtonClick(const std::string& what) {
    Engine* e = engine.get();
    if (what == "ButtonOpenAnother") {
        setButtonActive(ButtonOpenAnother, false);
        setActive(TextMedal, false);
        setActive(BgMedal, false);
        // Taps stay off for another 0.4 s, so the click on this button does not open the box
        // itself; TimerHideButton then shows the empty medal and accepts a tap.
        schedule("TimerHideButton", 0.4f, &PopupGetMedal::TimerHideButton);
        play(ParticleNew);
    } else if (what == "ButtonClose") {
        HidePopup();
    } else if (what == "ButtonOpenAll") {
        if (!e || !e->pdb) return;
        PlayerDatabase& p = *e->pdb;
        setActive(TextTitle, false);
        if (platform::Image* image = ImageMedal.get()) image->gameObject()->setActive(false);
        setActive(BgMedal, false);
        setActive(TextMedal, false);
        setActive(ButtonOpenAnother, false);
        setActive(ButtonOpenAll, false);
        if (platform::Text* result = TextRewardOpenAll.get()) result->gameObject()->setActive(true);

        std::vector<std::pair<std::string, int>> counts; // per medal name, in order of first draw
        for (int box = p.playerMedalLoot; box > 0; --box) {
            const Medal medal = p.GetRandomMedalLoot();
            e->AddMedal(medal);
            // Grouped by the untranslated name: draws A, B, A give (A, 2), (B, 1).
            auto found = std::find_if(counts.begin(), counts.end(),
                                      [&](const auto& entry) { return entry.first == medal.nama; });
            if (found == counts.end())
                counts.emplace_back(medal.nama, 1);
            else
                ++found->second;
        }
        // Done once for the whole batch, where OpenMedal does it for its single box.
        e->MedalCheckAchievement();
        p.CalculateNewAttack();
        e->RefreshAllMedalPrefab();
        e->RefreshButtonTopLeft();

        std::vector<std::string> lines;
        for (const auto& [nama, count] : counts)
            lines.push_back(ui(nama) + " x" + std::to_string(count));
        // Sorting comes after translation, so the list follows the displayed names and not the
        // order of the draws.
        std::sort(lines.begin(), lines.end(), textBefore);
        std::string text;
        // The line break goes before each line but the first, so the text does not end in one.
        for (size_t i = 0; i < lines.size(); ++i)
            text += (i ? "\n" : "") + lines[i];
        if (platform::Text* result = TextRewardOpenAll.get()) result->text = text;
        p.playerMedalLoot = 0;
        SoundManager::playAudio("sfx_openMedal");
        if (platform::ParticleSystem* particle = ParticleOpenAll.get()) particle->play();
    }
}

void PopupGetMedal::TimerHideButton() {
    canClick = true;
    if (platform::Image* image = ImageMedal.get())
        image->sprite = AssetManager::GetSprite("medal/medal_empty");
    setActive(ButtonOpenAnother, false);
}
