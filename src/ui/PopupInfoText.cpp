/*
 * Fills and sizes a notice panel. Both ways in, by key and by raw text, run the same course: open
 * resets the state and shows the panel, the title and body are written, and finishBody fits the
 * panel and starts the timer after which onUpdate accepts a closing tap. Two body keys change the
 * player's record while their text is built, so showing them has lasting effects.
 * ShowButtonRefreshSideJob belongs after ShowPopup, since open hides that button again.
 */
#include "ui/PopupInfoText.h"

#include <algorithm>

#include "battle/Engine.h"
#include "core/AssetManager.h"
#include "core/Misc.h"
#include "core/NumberFormat.h"
#include "core/Values.h"
#include "data/hooks/AdsHooks.h"
#include "data/PlayerDatabase.h"
#include "data/Tuning.h"
#include "localization/LanguageManager.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "ui/PopupHooks.h"
#include "ui/PopupSteps.h"
#include "ui/PrefabShop.h"

namespace {

using values::replaceAll;

// One row ties a button's command to the title and body keys of its help text.
struct Help {
    const char* command;
    const char* title;
    const char* body;
};
constexpr Help kHelp[] = {
    {"ButtonInfoOnlineSave", "Online Save", "Help Online Save"},
    {"ButtonBulkLevelup", "Medal Button Level UP", "Help Medal Levelup"},
    {"ButtonInfoOffline", "Offline Mode", "Help Offline Mode"},
    {"ButtonInfoNotation", "NumberNotation", "Help NumberNotation"},
};

} // namespace

void PopupInfoText::onStart() {
    if (!shown) gameObject()->setActive(false);
}

void PopupInfoText::onUpdate() {
    if (canClick && PopupSteps::PointerReleased()) HidePopup();
}

void PopupInfoText::ShowPopup(const std::string& title, const std::string& keywordText) {
    ShowPopup("", title, keywordText);
}

void PopupInfoText::open(bool withIcon, const std::string& image) {
    shown = true;
    if (platform::SceneObject* button = ButtonRefreshSideJob.get()) button->setActive(false);
    // Taps are ignored until the timer fires, so the release of the tap that opened the notice
    // doesn't close it at once.
    canClick = false;
    PopupSteps::Show(gameObject(), engine.get(), PopupSteps::ScaleIn | PopupSteps::TakesTaps);
    if (platform::Image* icon = ImageIcon.get()) {
        const bool show = withIcon && !image.empty();
        icon->gameObject()->setActive(show);
        if (show) icon->sprite = AssetManager::GetSprite(image);
    }
}

void PopupInfoText::finishBody() {
    fitPanel();
    // A notice reopened within 0.5 s would otherwise become closable early, through the timer of
    // the previous opening.
    cancel("timerCanClick");
    schedule("timerCanClick", 0.5f, &PopupInfoText::timerCanClick);
}

void PopupInfoText::ShowPopup(const std::string& image, const std::string& title,
                              const std::string& keywordText) {
    open(true, image);
    if (platform::Text* t = TextTitle.get()) t->text = LanguageManager::GetStringUI(title);

    std::string body = LanguageManager::GetStringUI(keywordText);
    Engine* e = engine.get();
    PlayerDatabase* pdb = e ? e->pdb : nullptr;
    if (pdb && keywordText == "Refresh Side-Job Help") {
        // Minutes left; the cast on the first term makes the whole sum long long, so it can't
        // overflow an int. A stamp of 1000, a cooldown of 60 and a clock at 1045 would give 15.
        const long long left = static_cast<long long>(pdb->cooldownRefreshJob) +
                               Tuning::maxCooldownButtonRefreshJob - Misc::GetCurrentMinutes();
        body = replaceAll(body, "aaa", std::to_string(left));
    } else if (pdb && keywordText == "infoDoubleEnemyGold") {
        // The old figure has to go into the text before the flag is set, because the same getter
        // supplies the new one afterwards.
        body = replaceAll(body, "NumbBefore", NumberFormat::floatText(pdb->getMonsterGoldPlus() * 100.0f));
        pdb->shopGoldMultiplier = true;
        body = replaceAll(body, "NumbAfter", NumberFormat::floatText(pdb->getMonsterGoldPlus() * 100.0f));
        if (PrefabShop* row = e->TempPrefabShop.get()) row->Ctr();
    } else if (pdb && keywordText == "infoDoubleATK") {
        body = replaceAll(body, "NumbBefore", pdb->getPlayerDamage().print());
        pdb->shopAtkMultiplier = true;
        // Has to run before the new damage is read for NumbAfter; the medal rows and the shop row
        // are redrawn after that.
        pdb->CalculateNewAttack();
        body = replaceAll(body, "NumbAfter", pdb->getPlayerDamage().print());
        e->RefreshAllMedalPrefab();
        if (PrefabShop* row = e->TempPrefabShop.get()) row->Ctr();
    }
    if (platform::Text* t = TextInfo.get()) t->text = body;
    finishBody();
}

void PopupInfoText::ShowPopupRawContent(const std::string& title, const std::string& keywordText) {
    open(false, "");
    if (platform::Text* t = TextTitle.get()) t->text = LanguageManager::GetStringUI(title);
    if (platform::Text* t = TextInfo.get()) t->text = keywordText;
    finishBody();
}

void PopupInfoText::ShowButtonRefreshSideJob() {
    platform::SceneObject* button = ButtonRefreshSideJob.get();
    Engine* e = engine.get();
    if (!button || !e || !e->pdb) return;
    const int stamp = e->pdb->cooldownRefreshJobWatchAds;
    const long long since = static_cast<long long>(Misc::GetCurrentMinutes()) - stamp;
    const bool adReady = AdsHooks::available();
    // A stamp of 0 means no cooldown is running; otherwise the button stays hidden up to and
    // including the limit minute.
    const bool cooling = stamp != 0 && since <= Tuning::maxCooldownButtonRefreshJobWatchAds;
    if (cooling || !adReady) {
        button->setActive(false);
    } else {
        button->setActive(true);
        if (platform::SceneObject* label = button->findChild("Text"))
            if (auto* t = label->getComponent<platform::Text>())
                t->text = LanguageManager::GetStringUI("WatchAdsSideJob");
    }
    // The button changes the bottom margin between 36 and 100, so the panel is fitted again.
    fitPanel();
}

void PopupInfoText::fitPanel() {
    platform::Text* body = TextInfo.get();
    platform::Image* bg = ImageBg.get();
    if (!body || !bg) return;
    // Remembered once and restored on each fit, so a long text that was shrunk doesn't leave the
    // next one small.
    if (bodyFontSize == 0) bodyFontSize = body->fontSize;
    const platform::SceneObject* icon = ImageIcon ? ImageIcon->gameObject() : nullptr;
    const platform::SceneObject* button = ButtonRefreshSideJob.get();
    const bool withIcon = icon && icon->activeSelf();
    const bool withButton = button && button->activeSelf();
    // The panel grows with its body up to the screen; a body still too long is set smaller.
    const float top = withIcon ? 150.0f : 80.0f;
    const float bottom = withButton ? 100.0f : 36.0f;
    const float tallest = 900.0f, lowest = 260.0f;
    body->fontSize = bodyFontSize;
    Misc::TextContentHeightFitter(body);
    auto* bodyRect = body->getComponent<platform::RectTransform>();
    // Shrinks one size at a time and measures again after each step, because the height depends on
    // how the lines wrap; it stops at size 10 at the latest.
    while (bodyRect && top + bodyRect->size.y + bottom > tallest && body->fontSize > 10) {
        --body->fontSize;
        Misc::TextContentHeightFitter(body);
    }
    const float bodyHeight = bodyRect ? bodyRect->size.y : 0.0f;
    // Without icon or button, a body of 100 needs 80 + 100 + 36 = 216 and gets the minimum 260; a
    // body of 300 gives 416. Positions below are measured from the panel's centre, so halfTop is
    // its top edge.
    const float height = std::max(lowest, top + bodyHeight + bottom);
    const float halfTop = height / 2;

    auto* bgRect = bg->getComponent<platform::RectTransform>();
    const float width = bgRect ? bgRect->size.x : 470.0f;
    if (bgRect) bgRect->size = {width, height};
    if (platform::SceneObject* edge = gameObject()->findChild("Edge"))
        if (auto* r = edge->getComponent<platform::RectTransform>()) r->size = {width + 6, height + 6};
    if (icon) ImageIcon->gameObject()->setLocalPosition({0, halfTop - 52, 0});
    if (platform::Text* title = TextTitle.get())
        title->gameObject()->setLocalPosition({0, halfTop - (withIcon ? 122.0f : 44.0f), 0});
    // The body hangs from its top edge, under the title, with the rest of the panel below it.
    body->gameObject()->setLocalPosition({0, halfTop - top + 6, 0});
    // Placed by its centre, half a body height below the text's top edge; the 12 extra in height
    // leave 6 above and 6 below.
    if (platform::Image* card = ImageBody.get()) {
        card->gameObject()->setLocalPosition({0, halfTop - top + 6 - bodyHeight / 2, 0});
        if (auto* r = card->getComponent<platform::RectTransform>())
            r->size = {bodyRect ? bodyRect->size.x + 16 : width - 24, bodyHeight + 12};
    }
    if (platform::LayoutGroup* group = LayoutGroup.get()) {
        group->gameObject()->setLocalPosition({0, -halfTop + 54, 0});
        platform::LayoutRebuilder::forceRebuildLayoutImmediate(
            group->getComponent<platform::RectTransform>());
    }
}

void PopupInfoText::HidePopup() {
    shown = false;
    PopupSteps::Hide(gameObject(), engine.get(), PopupSteps::None);
}

void PopupInfoText::timerCanClick() {
    canClick = true;
}

// Help commands are looked up in the table first; a command that matches neither a row nor the
// side-job button does nothing.
void PopupInfoText::ButtonClick(const std::string& what) {
    for (const Help& help : kHelp) {
        if (what == help.command) {
            ShowPopup(help.title, help.body);
            return;
        }
    }
    if (what == "ButtonRefreshSideJob") AdsHooks::show("SkipSideJob");
}
