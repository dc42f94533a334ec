/*
 * Builds draw lists from small hand-made scenes and checks what ends up in them and in which
 * order. No frame is run: objects are created, particle systems are advanced by hand, and the list
 * is built straight from the runtime. The first test covers ordering and what is left out, the
 * second what an element inherits from its ancestors.
 */
#include <gtest/gtest.h>

#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/ParticleSystem.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/RectMask2D.h"

using namespace platform;

TEST(DrawList, SortingLayersThenOrderThenCanvasBehindThenHierarchy) {
    RuntimeOptions o;
    o.logToStderr = false;
    Runtime runtime(o);
    Sprite picture;
    picture.width = picture.height = 1;
    picture.pixels = {0xffffffff};
    // Every sprite shares the one-pixel picture, so only layer, order and place in the hierarchy
    // can tell them apart.
    auto sprite = [&](const char* name, const char* layer, int order, SceneObject* parent = nullptr) {
        SceneObject* s = createObject(name, parent);
        auto* r = s->addComponent<SpriteRenderer>();
        r->sprite = &picture;
        r->sortingLayer = layer;
        r->sortingOrder = order;
        return s;
    };
    auto ui = [&](const char* name, SceneObject* parent) {
        SceneObject* u = createObject(name, parent);
        u->addComponent<RectTransform>();
        u->addComponent<Image>();
        return u;
    };
    // Created first but expected near the end, which shows that the layer outweighs creation
    // order.
    sprite("HeroOverBlack", "ParticleUI", 0);
    SceneObject* canvas = createObject("Canvas");
    auto* c = canvas->addComponent<Canvas>();
    c->followCamera = false;
    c->sortingLayer = "Default";
    // Canvas elements come out depth first: Popup, then its child PopupText, then the sibling
    // BlackScreen.
    SceneObject* popup = ui("Popup", canvas);
    ui("PopupText", popup);
    ui("BlackScreen", canvas);
    SceneObject* monster = sprite("Monster", "Game", 5);
    auto effect = [&](const char* name, SceneObject* parent) {
        auto* p = createObject(name, parent)->addComponent<ParticleSystem>();
        p->burstCount = 5;
        // The burst is started and moved on by 0.05 s here, since no frame does it.
        p->play();
        p->simulate(0.05f);
        return p;
    };
    effect("HitSparks", monster);   // with the figure it is played on
    effect("PooledBurst", nullptr); // at a button: over the UI canvas, under a canvas of higher order
    effect("LiftedBurst", nullptr)->sortingLayer = "ParticleUI"; // an effect of a popup, over it
    SceneObject* popups = createObject("PopupCanvas");
    auto* pc = popups->addComponent<Canvas>();
    pc->followCamera = false;
    pc->sortingOrder = 1;
    ui("OverTheEffects", popups);
    sprite("Background", "Game", -100);
    // Ties with the canvas on layer and order, and must still be drawn after the canvas's
    // elements.
    sprite("SameKeyAsCanvas", "Default", 0);
    // Has the same key as Monster, so the earlier created Monster stays below it.
    sprite("Later", "Game", 5);
    // This inactive element and the sprite without a picture must both be missing from the list.
    ui("Hidden", canvas)->setActive(false);
    sprite("NoPicture", "Game", 0)->getComponent<SpriteRenderer>()->sprite = nullptr;

    std::vector<std::string> order;
    for (const DrawItem& d : DrawList::build(runtime))
        order.push_back(d.object->name);
    EXPECT_EQ(order, (std::vector<std::string>{"Popup", "PopupText", "BlackScreen", "SameKeyAsCanvas",
                                               "Background", "Monster", "Later", "HitSparks", "PooledBurst",
                                               "OverTheEffects", "HeroOverBlack", "LiftedBurst"}));
}

TEST(DrawList, CanvasGroupsMultiplyAndMasksReachDown) {
    RuntimeOptions o;
    o.logToStderr = false;
    Runtime runtime(o);
    SceneObject* a = createObject("A");
    a->addComponent<CanvasGroup>()->alpha = 0.5f;
    SceneObject* b = createObject("B", a);
    auto* g = b->addComponent<CanvasGroup>();
    g->alpha = 0.5f;
    g->blocksRaycasts = false;
    b->addComponent<RectMask2D>();
    b->addComponent<RectTransform>();
    SceneObject* leaf = createObject("Leaf", b);
    leaf->addComponent<RectTransform>();
    leaf->addComponent<Image>();
    auto items = DrawList::build(runtime);
    // Only Leaf has something to draw; the groups and the mask add no items of their own.
    ASSERT_EQ(items.size(), 1u);
    // Alpha is the product along the parents, 0.5 * 0.5 = 0.25, while one group that does not
    // block raycasts is enough to switch blocking off.
    EXPECT_FLOAT_EQ(items[0].alpha, 0.25f);
    EXPECT_FALSE(items[0].blocksRaycasts);
    EXPECT_EQ(items[0].mask, b);
}
