#include "content/gamescene/SceneGame.h"

#include "content/gamescene/SceneServices.h"
#include "content/SceneBuild.h"

#include "content/gamescene/SceneEvents.h"
#include "content/gamescene/SceneMedal.h"
#include "content/gamescene/ScenePopups.h"
#include "content/gamescene/SceneShopAchievement.h"
#include "content/gamescene/SceneTabJob.h"
#include "content/gamescene/SceneTabs.h"

#include <string>

#include "battle/BossManager.h"
#include "battle/ButtonSkill.h"
#include "battle/ClickableCat.h"
#include "battle/EnemyPrefab.h"
#include "battle/Engine.h"
#include "battle/HeroPrefab.h"
#include "core/FPSDisplay.h"
#include "managers/GenericButtonBehaviour.h"
#include "managers/NumberManager.h"
#include "core/ScalerHolderGame.h"
#include "core/UnitShadow.h"
#include "localization/TextLanguageTranslator.h"
#include "platform/Camera.h"
#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/ParticleSystem.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask2D.h"
#include "services/ServicesManager.h"

using platform::Color;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

namespace {

// The canvas works in reference pixels of the 540 x 960 portrait screen, centred on the camera, which
// shows 9.6 world units top to bottom: one reference pixel is 0.01 world units, the scale of the sprites.

SceneObject* node(const char* name, SceneObject* parent, Vec3 position = {}) {
    SceneObject* o = platform::createObject(name, parent);
    o->setLocalPosition(position);
    return o;
}

using content::rect;

SceneObject* image(const char* name, SceneObject* parent, Vec3 position, Vec2 size, const char* sprite,
                   Color color = Color::white(), Vec2 pivot = {0.5f, 0.5f}) {
    SceneObject* o = rect(name, parent, position, size, pivot);
    auto* img = o->addComponent<platform::Image>();
    img->sprite = sprite ? platform::Resources::loadSprite(sprite) : nullptr;
    img->color = color;
    img->raycastTarget = false;
    return o;
}

platform::Text* label(const char* name, SceneObject* parent, Vec3 position, Vec2 size, int fontSize,
                      const std::string& words = "",
                      platform::TextAnchor anchor = platform::TextAnchor::MiddleCenter,
                      Color color = Color::white()) {
    SceneObject* o = rect(name, parent, position, size);
    auto* t = content::addText(o, fontSize, color, anchor, false, true);
    t->text = words;
    return t;
}

// A tappable button whose object name is its command.
SceneObject* button(const char* name, SceneObject* parent, Vec3 position, Vec2 size, const char* sprite,
                    Engine* engine) {
    SceneObject* o = image(name, parent, position, size, sprite);
    o->getComponent<platform::Image>()->raycastTarget = true;
    o->addComponent<GenericButtonBehaviour>();
    engine->arrayButtons.push_back(o->getComponent<GenericButtonBehaviour>());
    return o;
}

SceneObject* sprite(const char* name, SceneObject* parent, Vec3 position, const char* path, int order) {
    SceneObject* o = node(name, parent, position);
    auto* r = o->addComponent<platform::SpriteRenderer>();
    r->sprite = path ? platform::Resources::loadSprite(path) : nullptr;
    r->sortingLayer = "Game";
    r->sortingOrder = order;
    return o;
}

SceneObject* effect(const char* name, SceneObject* parent, Vec3 position, Color color, bool looping) {
    SceneObject* o = node(name, parent, position);
    auto* p = o->addComponent<platform::ParticleSystem>();
    p->looping = looping;
    p->playOnAwake = true;
    p->duration = looping ? 1.0f : 0.4f;
    p->emissionRate = looping ? 12.0f : 0.0f;
    p->burstCount = looping ? 0 : 20;
    p->startColor = color;
    p->startLifetime = 0.5f;
    p->maxParticles = 48;
    o->setActive(false);
    return o;
}

// A copy of the figure pressed flat onto the ground at its feet, following its animation. Opaque, in
// the ground's own shade, because a monster's set-up brings its shadow back to full alpha.
SceneObject* shadowOf(SceneObject* figure, Vec3 position, int order) {
    SceneObject* shadow = sprite("Shadow", figure, position, nullptr, order);
    shadow->setLocalScale({1, 0.16f, 1});
    shadow->getComponent<platform::SpriteRenderer>()->color = Color{0.2f, 0.13f, 0.07f, 1};
    shadow->addComponent<UnitShadow>()->SpriteReference = figure->getComponent<platform::SpriteRenderer>();
    return shadow;
}

SceneObject* buildBattleField(Engine* engine) {
    SceneObject* field = node("BattleField", nullptr, {0, 0, 0});
    // Two pieces 13.3 wide side by side; the controller wraps each by 26.6 as it scrolls off.
    for (int i = 0; i < 2; ++i) {
        SceneObject* piece = sprite(i == 0 ? "Background_1" : "Background_2", field, {13.3f * i, 4.23f, 0},
                                    "background/forest", -100);
        engine->ArrayBackground.push_back(piece);
    }

    // Right of the top-left button column, which would otherwise cover her.
    SceneObject* heroObject = sprite("Hero", field, {-1.3f, 2.51f, 0}, "hero/pink_vessa_idle_1", 10);
    auto* hero = heroObject->addComponent<HeroPrefab>();
    hero->engine = engine;
    hero->ParticleDoubleAtkAds =
        effect("ParticleDoubleAtkAds", heroObject, {0, 0, 0}, {1, 0.3f, 0.2f, 1}, true);
    // At her feet, 0.66 under the centre of her 1.6 tall picture.
    shadowOf(heroObject, {0.05f, -0.64f, 1}, 9);
    engine->Hero = hero;
    engine->ParticleDash = effect("ParticleDash", field, {-2.2f, 2.3f, 0}, {1, 1, 1, 0.8f}, true);

    for (int i = 1; i <= 4; ++i) {
        const std::string name = "EnemyPrefab_" + std::to_string(i);
        SceneObject* enemyObject = sprite(name.c_str(), field, {5.5f, 2.5f, 0}, nullptr, 5);
        SceneObject* shadow = shadowOf(enemyObject, {0.2f, -0.6f, 1}, 4);
        auto* enemy = enemyObject->addComponent<EnemyPrefab>();
        enemy->engine = engine;
        enemy->thisShadow = shadow;
        enemy->ParticleDead = effect("ParticleDead", enemyObject, {0, 0, 0}, {0.9f, 0.9f, 0.9f, 1}, false);
        enemy->ParticleDoubleGold =
            effect("ParticleDoubleGold", enemyObject, {0, 0, 0}, {1, 0.85f, 0.2f, 1}, true);
        engine->ArrayEnemy.push_back(enemy);
    }

    SceneObject* catObject = sprite("ClickableCat", field, {999, 999, 0}, "medal/cat", 20);
    auto* cat = catObject->addComponent<ClickableCat>();
    cat->engine = engine;
    cat->thisParticle = effect("ParticleCat", catObject, {0, 0, 0}, {1, 0.9f, 0.5f, 1}, true);
    return field;
}

void buildTopHud(Engine* engine, SceneObject* canvas) {
    SceneObject* top = node("TopHud", canvas, {0, 0, 0});
    image("TopBar", top, {0, 440, 0}, {540, 80}, nullptr, Color{0, 0, 0, 0.45f});
    image("IconGold", top, {-245, 450, 0}, {32, 32}, "UI/ui_gold");
    engine->TextGold =
        label("TextGold", top, {-165, 450, 0}, {120, 32}, 22, "5", platform::TextAnchor::MiddleLeft);
    image("IconDiamond", top, {150, 450, 0}, {32, 32}, "UI/ui_diamond");
    engine->TextDiamond =
        label("TextDiamond", top, {220, 450, 0}, {100, 32}, 22, "0", platform::TextAnchor::MiddleLeft);
    engine->TextStage = label("TextStage", top, {0, 412, 0}, {360, 26}, 20, "ATK : 1");
    engine->TextFpsCounter =
        label("TextFpsCounter", top, {-200, 395, 0}, {120, 20}, 14, "", platform::TextAnchor::MiddleLeft);
    // The frame counter draws the frame time while the controller shows it; hidden from the first
    // frame, so the loading screen never shows it.
    engine->TextFpsCounter->gameObject()->addComponent<FPSDisplay>();
    engine->TextFpsCounter->gameObject()->setActive(false);

    // The stage strip: three panels 320 apart, each a stage label above ten mini-stage pips.
    // Only the panel in front shows: the strip clips the others as they slide.
    SceneObject* window = rect("LevelProgressWindow", top, {0, 452, 0}, {240, 56});
    window->addComponent<platform::RectMask2D>();
    SceneObject* strip = node("LevelProgress", window, {0, 0, 0});
    for (int i = 1; i <= 3; ++i) {
        const float x = 320.0f * (i - 1);
        const std::string labelName = "TextLevel_" + std::to_string(i);
        const std::string holderName = "HolderLevelProgress_" + std::to_string(i);
        platform::Text* t = label(labelName.c_str(), strip, {x, 10, 0}, {120, 24}, 20, "1");
        SceneObject* holder = rect(holderName.c_str(), strip, {x, -14, 0}, {220, 12});
        for (int pip = 0; pip < 10; ++pip) {
            const std::string pipName = "Pip_" + std::to_string(pip + 1);
            image(pipName.c_str(), holder, {-99.0f + 22.0f * pip, 0, 0}, {18, 10},
                  "UI/battle_level_progress_bw");
        }
        if (i == 1) engine->TextLevel_1 = t, engine->HolderLevelProgress_1 = holder;
        if (i == 2) engine->TextLevel_2 = t, engine->HolderLevelProgress_2 = holder;
        if (i == 3) engine->TextLevel_3 = t, engine->HolderLevelProgress_3 = holder;
    }

    SceneObject* left = rect("HolderButtonLeftTop", top, {-228, 240, 0}, {72, 300});
    engine->HolderButtonLeftTop = left;
    engine->ButtonGetMedal =
        button("ButtonGetMedal", left, {0, 100, 0}, {64, 64}, "UI/button_get_medal", engine);
    engine->ButtonDailyOffer =
        button("ButtonDailyOffer", left, {0, 30, 0}, {64, 64}, "UI/button_daily_offer", engine);
    engine->ButtonRebirth = button("ButtonRebirth", left, {0, -40, 0}, {64, 64}, "UI/button_rebirth", engine);
    engine->ButtonReorder =
        button("ButtonReorder", left, {0, -110, 0}, {64, 64}, "UI/button_reorder", engine);
    engine->ButtonOption = button("ButtonOption", top, {228, 370, 0}, {64, 64}, "UI/button_option", engine);
    engine->ButtonStats = button("ButtonStats", top, {228, 300, 0}, {64, 64}, "UI/button_stats", engine);

    // The monster and its hit points.
    engine->TextMonsterName = label("TextMonsterName", top, {0, 376, 0}, {300, 26}, 20);
    SceneObject* barBg =
        image("BarHPBg", top, {0, 352, 0}, {300, 18}, nullptr, Color{0.1f, 0.1f, 0.1f, 0.8f});
    engine->BarHPWhite =
        image("BarHPWhite", barBg, {-150, 0, 0}, {300, 18}, nullptr, Color::white(), {0, 0.5f});
    engine->BarHP =
        image("BarHP", barBg, {-150, 0, 0}, {300, 18}, nullptr, Color{0.86f, 0.16f, 0.16f, 1}, {0, 0.5f});
    engine->TextMonsterHP = label("TextMonsterHP", barBg, {0, 0, 0}, {300, 18}, 14);

    // The boss countdown and its buttons.
    engine->ClockIcon = image("ClockIcon", top, {-135, 326, 0}, {24, 24}, "UI/clock_icon");
    engine->ClockText = label("ClockText", top, {-100, 326, 0}, {40, 24}, 18);
    engine->BossBarBg =
        image("BossBarBg", top, {40, 326, 0}, {200, 12}, nullptr, Color{0.1f, 0.1f, 0.1f, 0.8f});
    engine->BossBarWhite =
        image("BossBarWhite", top, {-60, 326, 0}, {200, 12}, nullptr, Color::white(), {0, 0.5f});
    engine->ButtonRunBoss = button("ButtonRunBoss", top, {210, 326, 0}, {90, 40}, "UI/button_run", engine);
    // The FIGHT BOSS button slides 60 up out of view inside a window of its own height, so the slid-out
    // button is clipped away instead of sitting on the buttons above it.
    SceneObject* fightWindow = rect("FightBossWindow", top, {170, 205, 0}, {156, 56});
    fightWindow->addComponent<platform::RectMask2D>();
    SceneObject* fight =
        button("ButtonFightBoss", fightWindow, {0, 0, 0}, {150, 50}, "UI/button_fight_boss", engine);
    engine->ButtonFightBoss = fight;
    engine->TextFightBoss = label("TextFightBoss", fight, {0, 0, 0}, {150, 50}, 18);
    // In the player's language from the start, not only from the first boss fight.
    engine->TextFightBoss->gameObject()->addComponent<TextLanguageTranslator>()->TextKeyword = "Fight Boss";
}

// One skill button per squad slot: the icon, a radial dial of the cooldown left over it, the seconds
// left, and the effect particle while the skill's effect lasts. Presses go to the button itself. The bar
// starts right of the top-left button column, whose lowest button reaches down to it.
void buildSkillBar(Engine* engine, SceneObject* holder) {
    for (int i = 0; i < 6; ++i) {
        const std::string name = "ButtonSkill_" + std::to_string(i + 1);
        SceneObject* o =
            image(name.c_str(), holder, {-152.0f + 76.0f * i, 0, 0}, {68, 68}, "skill/placeholder");
        o->getComponent<platform::Image>()->raycastTarget = true;
        o->addComponent<GenericButtonBehaviour>();
        SceneObject* dial = image("ImageCooldown", o, {0, 0, 0}, {68, 68}, nullptr, Color{0, 0, 0, 0.6f});
        auto* fill = dial->getComponent<platform::Image>();
        fill->filled = true;
        fill->fillMethod = platform::Image::FillMethod::Radial360;
        fill->fillAmount = 0.0f;
        label("TextCooldown", o, {0, 0, 0}, {68, 30}, 20);
        effect("ParticleON", o, {0, 0, 0}, {1.0f, 0.9f, 0.4f, 1}, true);
        engine->arrayButtonSkill.push_back(o->addComponent<ButtonSkill>());
    }
}

void buildTabs(Engine* engine, SceneObject* canvas) {
    SceneObject* bottom = node("BottomPanel", canvas, {0, 0, 0});
    image("PanelBg", bottom, {0, -215, 0}, {540, 530}, nullptr, Color{0.16f, 0.14f, 0.2f, 1});
    engine->HolderSkill = rect("HolderSkill", bottom, {0, 85, 0}, {540, 80});
    buildSkillBar(engine, engine->HolderSkill.get());

    struct TabEntry {
        const char* button;
        const char* panel;
        const char* picture;
    };
    const TabEntry entries[] = {
        {"ButtonTabMedal", "TabMedal", "UI/tab_medal"},
        {"ButtonTabAchievement", "TabAchievement", "UI/tab_achievement"},
        {"ButtonTabGuardian", "TabGuardian", "UI/tab_guardian"},
        {"ButtonTabEquipment", "TabEquipment", "UI/tab_equipment"},
        {"ButtonTabJob", "TabJob", "UI/tab_job"},
        {"ButtonTabShop", "TabShop", "UI/tab_shop"},
    };
    Engine::Obj* buttons[] = {&engine->ButtonTabMedal,    &engine->ButtonTabAchievement,
                              &engine->ButtonTabGuardian, &engine->ButtonTabEquipment,
                              &engine->ButtonTabJob,      &engine->ButtonTabShop};
    Engine::Obj* panels[] = {&engine->TabMedal,     &engine->TabAchievement, &engine->TabGuardian,
                             &engine->TabEquipment, &engine->TabJob,         &engine->TabShop};
    for (int i = 0; i < 6; ++i) {
        *buttons[i] = button(entries[i].button, bottom, {-225.0f + 90.0f * i, -440, 0}, {90, 80},
                             entries[i].picture, engine);
        SceneObject* panel = rect(entries[i].panel, bottom, {0, -180, 0}, {540, 440});
        panel->setActive(i == 0);
        *panels[i] = panel;
    }

    SceneObject* shop = engine->TabShop.get();
    // The fourth sub-tab, the item shop's, is built with its panel.
    engine->ButtonDiamondTab =
        button("ButtonDiamondTab", shop, {-198, 190, 0}, {124, 50}, "UI/button_diamond_tab", engine);
    engine->ButtonWatchVideosTab =
        button("ButtonWatchVideosTab", shop, {-66, 190, 0}, {124, 50}, "UI/button_watch_tab", engine);
    engine->ButtonCostumeTab =
        button("ButtonCostumeTab", shop, {66, 190, 0}, {124, 50}, "UI/button_costume_tab", engine);
    engine->DiamondTab = rect("DiamondTab", shop, {0, -30, 0}, {520, 380});
    engine->WatchVideoTab = rect("WatchVideoTab", shop, {0, -30, 0}, {520, 380});
    engine->CostumeTab = rect("CostumeTab", shop, {0, -30, 0}, {520, 380});
}

void buildOverlays(Engine* engine, SceneObject* canvas) {
    SceneObject* numbers = node("NumberManager", canvas, {0, 0, 0});
    engine->numberManager = numbers->addComponent<NumberManager>();

    SceneObject* black =
        image("BlackScreenPopup", canvas, {0, 0, 0}, {540, 960}, nullptr, Color{0, 0, 0, 0.6f});
    black->setActive(false);
    engine->BlackScreenPopup = black;

    SceneObject* loading =
        image("popupLoading", canvas, {0, 0, 0}, {540, 960}, nullptr, Color{0.05f, 0.05f, 0.08f, 1});
    label("TextLoading", loading, {0, 0, 0}, {300, 40}, 28, "Loading...");
    loading->setActive(false);
    engine->popupLoading = loading;
}

} // namespace

void buildSceneGame() {
    // The root, with the black overlay it fades in before a scene change. A reload of this scene makes
    // a second root, which removes itself at once.
    SceneObject* root = platform::createObject("BossManager");
    SceneObject* overlay = platform::createObject("BlackScreen", root);
    overlay->layer = "BlackSceneTransition";
    overlay->addComponent<platform::RectTransform>()->size = {540, 960};
    auto* overlayImage = overlay->addComponent<platform::Image>();
    overlayImage->color = platform::Color(0, 0, 0, 0);
    overlayImage->raycastTarget = false;
    // The services first: the root's start-up finds them in place.
    root->addComponent<ServicesManager>();
    root->addComponent<BossManager>();
    buildServicesOverlay();

    SceneObject* cameraObject = node("Main Camera", nullptr, {0, 0, -10});
    auto* camera = cameraObject->addComponent<platform::Camera>();
    camera->orthographicSize = 4.8f;
    camera->backgroundColor = Color{0.1f, 0.1f, 0.12f, 1};

    // The controller first, so every builder below can wire its references.
    SceneObject* engineObject = platform::createObject("Engine");
    auto* engine = engineObject->addComponent<Engine>();

    SceneObject* field = buildBattleField(engine);
    SceneObject* canvas = node("Canvas", nullptr, {0, 0, 0});
    canvas->layer = "UI";
    canvas->addComponent<platform::RectTransform>()->size = {540, 960};
    auto* mainCanvas = canvas->addComponent<platform::Canvas>();
    canvas->addComponent<platform::CanvasScaler>()->referenceResolution = {540, 960};
    // The battle field grows and settles lower on tall screens; the canvas fits the width, or the
    // height on squat ones.
    field->addComponent<ScalerHolderGame>()->CanvasUpdate.push_back(mainCanvas);
    buildEventDecoration(engine, canvas);
    buildTopHud(engine, canvas);
    buildTabs(engine, canvas);
    buildTabJob(engine);
    buildMedalRows(engine);
    buildTabContents(engine);
    buildOverlays(engine, canvas);
    buildEventPopups(engine, canvas);
    buildScenePopups(engine, canvas);
    buildShopAndAchievements(engine, canvas->findChild("Popups"));
}
