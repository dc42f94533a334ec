#include "content/gamescene/SceneGame.h"

#include "content/gamescene/SceneServices.h"
#include "content/Widgets.h"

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

using namespace kit::names;

namespace {

// The canvas works in reference pixels of the 540 x 960 portrait screen, centred on the camera, which
// shows 9.6 world units top to bottom: one reference pixel is 0.01 world units, the scale of the sprites.

// The looks of the field's effects: a steady glow, and a puff of twenty sparks.
kit::Particles glow(Vec3 at, Color color) {
    return {
        .at = at, .color = color, .looping = true, .emissionRate = 12, .lifetime = 0.5f, .maxParticles = 48};
}
kit::Particles puff(Vec3 at, Color color) {
    return {.at = at,
            .color = color,
            .duration = 0.4f,
            .emissionRate = 0,
            .burstCount = 20,
            .lifetime = 0.5f,
            .maxParticles = 48};
}

// A copy of the figure pressed flat onto the ground at its feet, following its animation. Opaque, in
// the ground's own shade, because a monster's set-up brings its shadow back to full alpha.
SceneObject* shadowOf(SceneObject* figure, Vec3 position, int order) {
    SceneObject* shadow = kit::sprite("Shadow", figure, {.at = position, .order = order});
    shadow->setLocalScale({1, 0.16f, 1});
    shadow->getComponent<platform::SpriteRenderer>()->color = Color{0.2f, 0.13f, 0.07f, 1};
    shadow->addComponent<UnitShadow>()->SpriteReference = figure->getComponent<platform::SpriteRenderer>();
    return shadow;
}

SceneObject* buildBattleField(Engine* engine) {
    SceneObject* field = kit::node("BattleField", nullptr, {0, 0, 0});
    // Two pieces 13.3 wide side by side; the controller wraps each by 26.6 as it scrolls off.
    for (int i = 0; i < 2; ++i) {
        SceneObject* piece =
            kit::sprite(i == 0 ? "Background_1" : "Background_2", field,
                        {.at = {13.3f * i, 4.23f, 0}, .sprite = "background/forest", .order = -100});
        engine->ArrayBackground.push_back(piece);
    }

    // Right of the top-left button column, which would otherwise cover her.
    SceneObject* heroObject = kit::sprite(
        "Hero", field, {.at = {-1.3f, 2.51f, 0}, .sprite = "hero/pink_vessa_idle_1", .order = 10});
    auto* hero = heroObject->addComponent<HeroPrefab>();
    hero->engine = engine;
    hero->ParticleDoubleAtkAds =
        kit::particles("ParticleDoubleAtkAds", heroObject, glow({0, 0, 0}, {1, 0.3f, 0.2f, 1}));
    // At her feet, 0.66 under the centre of her 1.6 tall picture.
    shadowOf(heroObject, {0.05f, -0.64f, 1}, 9);
    engine->Hero = hero;
    engine->ParticleDash = kit::particles("ParticleDash", field, glow({-2.2f, 2.3f, 0}, {1, 1, 1, 0.8f}));

    for (int i = 1; i <= 4; ++i) {
        const std::string name = "EnemyPrefab_" + std::to_string(i);
        SceneObject* enemyObject = kit::sprite(name.c_str(), field, {.at = {5.5f, 2.5f, 0}, .order = 5});
        SceneObject* shadow = shadowOf(enemyObject, {0.2f, -0.6f, 1}, 4);
        auto* enemy = enemyObject->addComponent<EnemyPrefab>();
        enemy->engine = engine;
        enemy->thisShadow = shadow;
        enemy->ParticleDead =
            kit::particles("ParticleDead", enemyObject, puff({0, 0, 0}, {0.9f, 0.9f, 0.9f, 1}));
        enemy->ParticleDoubleGold =
            kit::particles("ParticleDoubleGold", enemyObject, glow({0, 0, 0}, {1, 0.85f, 0.2f, 1}));
        engine->ArrayEnemy.push_back(enemy);
    }

    SceneObject* catObject =
        kit::sprite("ClickableCat", field, {.at = {999, 999, 0}, .sprite = "medal/cat", .order = 20});
    auto* cat = catObject->addComponent<ClickableCat>();
    cat->engine = engine;
    cat->thisParticle = kit::particles("ParticleCat", catObject, glow({0, 0, 0}, {1, 0.9f, 0.5f, 1}));
    return field;
}

void buildTopHud(Engine* engine, SceneObject* canvas) {
    SceneObject* top = kit::node("TopHud", canvas, {0, 0, 0});
    kit::image("TopBar", top, {.at = {0, 440, 0}, .size = {540, 80}, .color = Color{0, 0, 0, 0.45f}});
    kit::image("IconGold", top, {.at = {-245, 450, 0}, .size = {32, 32}, .sprite = "UI/ui_gold"});
    engine->TextGold = kit::label("TextGold", top,
                                  {.at = {-165, 450, 0},
                                   .size = {120, 32},
                                   .fontSize = 22,
                                   .text = "5",
                                   .anchor = platform::TextAnchor::MiddleLeft});
    kit::image("IconDiamond", top, {.at = {150, 450, 0}, .size = {32, 32}, .sprite = "UI/ui_diamond"});
    engine->TextDiamond = kit::label("TextDiamond", top,
                                     {.at = {220, 450, 0},
                                      .size = {100, 32},
                                      .fontSize = 22,
                                      .text = "0",
                                      .anchor = platform::TextAnchor::MiddleLeft});
    engine->TextStage =
        kit::label("TextStage", top, {.at = {0, 412, 0}, .size = {360, 26}, .text = "ATK : 1"});
    engine->TextFpsCounter = kit::label("TextFpsCounter", top,
                                        {.at = {-200, 395, 0},
                                         .size = {120, 20},
                                         .fontSize = 14,
                                         .anchor = platform::TextAnchor::MiddleLeft});
    // The frame counter draws the frame time while the controller shows it; hidden from the first
    // frame, so the loading screen never shows it.
    engine->TextFpsCounter->gameObject()->addComponent<FPSDisplay>();
    engine->TextFpsCounter->gameObject()->setActive(false);

    // The stage strip: three panels 320 apart, each a stage label above ten mini-stage pips.
    // Only the panel in front shows: the strip clips the others as they slide.
    SceneObject* window = kit::rect("LevelProgressWindow", top, {.at = {0, 452, 0}, .size = {240, 56}});
    window->addComponent<platform::RectMask2D>();
    SceneObject* strip = kit::node("LevelProgress", window, {0, 0, 0});
    for (int i = 1; i <= 3; ++i) {
        const float x = 320.0f * (i - 1);
        const std::string labelName = "TextLevel_" + std::to_string(i);
        const std::string holderName = "HolderLevelProgress_" + std::to_string(i);
        platform::Text* t =
            kit::label(labelName.c_str(), strip, {.at = {x, 10, 0}, .size = {120, 24}, .text = "1"});
        SceneObject* holder = kit::rect(holderName.c_str(), strip, {.at = {x, -14, 0}, .size = {220, 12}});
        for (int pip = 0; pip < 10; ++pip) {
            const std::string pipName = "Pip_" + std::to_string(pip + 1);
            kit::image(pipName.c_str(), holder,
                       {.at = {-99.0f + 22.0f * pip, 0, 0},
                        .size = {18, 10},
                        .sprite = "UI/battle_level_progress_bw"});
        }
        if (i == 1) engine->TextLevel_1 = t, engine->HolderLevelProgress_1 = holder;
        if (i == 2) engine->TextLevel_2 = t, engine->HolderLevelProgress_2 = holder;
        if (i == 3) engine->TextLevel_3 = t, engine->HolderLevelProgress_3 = holder;
    }

    SceneObject* left = kit::rect("HolderButtonLeftTop", top, {.at = {-228, 240, 0}, .size = {72, 300}});
    engine->HolderButtonLeftTop = left;
    engine->ButtonGetMedal =
        kit::button("ButtonGetMedal", left,
                    {.at = {0, 100, 0}, .size = {64, 64}, .sprite = "UI/button_get_medal", .engine = engine});
    engine->ButtonDailyOffer = kit::button(
        "ButtonDailyOffer", left,
        {.at = {0, 30, 0}, .size = {64, 64}, .sprite = "UI/button_daily_offer", .engine = engine});
    engine->ButtonRebirth =
        kit::button("ButtonRebirth", left,
                    {.at = {0, -40, 0}, .size = {64, 64}, .sprite = "UI/button_rebirth", .engine = engine});
    engine->ButtonReorder =
        kit::button("ButtonReorder", left,
                    {.at = {0, -110, 0}, .size = {64, 64}, .sprite = "UI/button_reorder", .engine = engine});
    engine->ButtonOption =
        kit::button("ButtonOption", top,
                    {.at = {228, 370, 0}, .size = {64, 64}, .sprite = "UI/button_option", .engine = engine});
    engine->ButtonStats =
        kit::button("ButtonStats", top,
                    {.at = {228, 300, 0}, .size = {64, 64}, .sprite = "UI/button_stats", .engine = engine});

    // The monster and its hit points.
    engine->TextMonsterName = kit::label("TextMonsterName", top, {.at = {0, 376, 0}, .size = {300, 26}});
    SceneObject* barBg =
        kit::image("BarHPBg", top,
                   {.at = {0, 352, 0}, .size = {300, 18}, .color = Color{0.1f, 0.1f, 0.1f, 0.8f}})
            ->gameObject();
    engine->BarHPWhite =
        kit::image("BarHPWhite", barBg, {.at = {-150, 0, 0}, .size = {300, 18}, .pivot = {0, 0.5f}})
            ->gameObject();
    engine->BarHP = kit::image("BarHP", barBg,
                               {.at = {-150, 0, 0},
                                .size = {300, 18},
                                .color = Color{0.86f, 0.16f, 0.16f, 1},
                                .pivot = {0, 0.5f}})
                        ->gameObject();
    engine->TextMonsterHP = kit::label("TextMonsterHP", barBg, {.size = {300, 18}, .fontSize = 14});

    // The boss countdown and its buttons.
    engine->ClockIcon =
        kit::image("ClockIcon", top, {.at = {-135, 326, 0}, .size = {24, 24}, .sprite = "UI/clock_icon"})
            ->gameObject();
    engine->ClockText =
        kit::label("ClockText", top, {.at = {-100, 326, 0}, .size = {40, 24}, .fontSize = 18});
    engine->BossBarBg =
        kit::image("BossBarBg", top,
                   {.at = {40, 326, 0}, .size = {200, 12}, .color = Color{0.1f, 0.1f, 0.1f, 0.8f}})
            ->gameObject();
    engine->BossBarWhite =
        kit::image("BossBarWhite", top, {.at = {-60, 326, 0}, .size = {200, 12}, .pivot = {0, 0.5f}})
            ->gameObject();
    engine->ButtonRunBoss =
        kit::button("ButtonRunBoss", top,
                    {.at = {210, 326, 0}, .size = {90, 40}, .sprite = "UI/button_run", .engine = engine});
    // The FIGHT BOSS button slides 60 up out of view inside a window of its own height, so the slid-out
    // button is clipped away instead of sitting on the buttons above it.
    SceneObject* fightWindow = kit::rect("FightBossWindow", top, {.at = {170, 205, 0}, .size = {156, 56}});
    fightWindow->addComponent<platform::RectMask2D>();
    SceneObject* fight = kit::button("ButtonFightBoss", fightWindow,
                                     {.size = {150, 50}, .sprite = "UI/button_fight_boss", .engine = engine});
    engine->ButtonFightBoss = fight;
    engine->TextFightBoss = kit::label("TextFightBoss", fight, {.size = {150, 50}, .fontSize = 18});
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
            kit::image(name.c_str(), holder,
                       {.at = {-152.0f + 76.0f * i, 0, 0}, .size = {68, 68}, .sprite = "skill/placeholder"})
                ->gameObject();
        o->getComponent<platform::Image>()->raycastTarget = true;
        o->addComponent<GenericButtonBehaviour>();
        SceneObject* dial =
            kit::image("ImageCooldown", o, {.size = {68, 68}, .color = Color{0, 0, 0, 0.6f}})->gameObject();
        auto* fill = dial->getComponent<platform::Image>();
        fill->filled = true;
        fill->fillMethod = platform::Image::FillMethod::Radial360;
        fill->fillAmount = 0.0f;
        kit::label("TextCooldown", o, {.size = {68, 30}});
        kit::particles("ParticleON", o, glow({0, 0, 0}, {1.0f, 0.9f, 0.4f, 1}));
        engine->arrayButtonSkill.push_back(o->addComponent<ButtonSkill>());
    }
}

void buildTabs(Engine* engine, SceneObject* canvas) {
    SceneObject* bottom = kit::node("BottomPanel", canvas, {0, 0, 0});
    kit::image("PanelBg", bottom,
               {.at = {0, -215, 0}, .size = {540, 530}, .color = Color{0.16f, 0.14f, 0.2f, 1}});
    engine->HolderSkill = kit::rect("HolderSkill", bottom, {.at = {0, 85, 0}, .size = {540, 80}});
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
        *buttons[i] = kit::button(entries[i].button, bottom,
                                  {.at = {-225.0f + 90.0f * i, -440, 0},
                                   .size = {90, 80},
                                   .sprite = entries[i].picture,
                                   .engine = engine});
        SceneObject* panel = kit::rect(entries[i].panel, bottom, {.at = {0, -180, 0}, .size = {540, 440}});
        panel->setActive(i == 0);
        *panels[i] = panel;
    }

    SceneObject* shop = engine->TabShop.get();
    // The fourth sub-tab, the item shop's, is built with its panel.
    engine->ButtonDiamondTab = kit::button(
        "ButtonDiamondTab", shop,
        {.at = {-198, 190, 0}, .size = {124, 50}, .sprite = "UI/button_diamond_tab", .engine = engine});
    engine->ButtonWatchVideosTab = kit::button(
        "ButtonWatchVideosTab", shop,
        {.at = {-66, 190, 0}, .size = {124, 50}, .sprite = "UI/button_watch_tab", .engine = engine});
    engine->ButtonCostumeTab = kit::button(
        "ButtonCostumeTab", shop,
        {.at = {66, 190, 0}, .size = {124, 50}, .sprite = "UI/button_costume_tab", .engine = engine});
    engine->DiamondTab = kit::rect("DiamondTab", shop, {.at = {0, -30, 0}, .size = {520, 380}});
    engine->WatchVideoTab = kit::rect("WatchVideoTab", shop, {.at = {0, -30, 0}, .size = {520, 380}});
    engine->CostumeTab = kit::rect("CostumeTab", shop, {.at = {0, -30, 0}, .size = {520, 380}});
}

void buildOverlays(Engine* engine, SceneObject* canvas) {
    SceneObject* numbers = kit::node("NumberManager", canvas, {0, 0, 0});
    engine->numberManager = numbers->addComponent<NumberManager>();

    SceneObject* black = kit::image("BlackScreenPopup", canvas,
                                    {.size = {540, 960}, .color = Color{0, 0, 0, 0.6f}, .catchesTaps = true})
                             ->gameObject();
    black->setActive(false);
    engine->BlackScreenPopup = black;

    SceneObject* loading =
        kit::image("popupLoading", canvas, {.size = {540, 960}, .color = Color{0.05f, 0.05f, 0.08f, 1}})
            ->gameObject();
    kit::label("TextLoading", loading, {.size = {300, 40}, .fontSize = 28, .text = "Loading..."});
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

    SceneObject* cameraObject = kit::node("Main Camera", nullptr, {0, 0, -10});
    auto* camera = cameraObject->addComponent<platform::Camera>();
    camera->orthographicSize = 4.8f;
    camera->backgroundColor = Color{0.1f, 0.1f, 0.12f, 1};

    // The controller first, so every builder below can wire its references.
    SceneObject* engineObject = platform::createObject("Engine");
    auto* engine = engineObject->addComponent<Engine>();

    SceneObject* field = buildBattleField(engine);
    SceneObject* canvas = kit::node("Canvas", nullptr, {0, 0, 0});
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
