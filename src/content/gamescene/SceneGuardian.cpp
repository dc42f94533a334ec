/*
 * Builds the guardian and summon popups as trees of panels, labels and buttons, and registers the
 * builder of the guardian icon. Both popup builders add the popup's component early, so that
 * buttons can name it as their owner, and then write the parts they make into its fields. They end
 * by switching the object off and storing the component in the engine. The engine's
 * BlackScreenPopup is copied on the way, so it has to be set before they run.
 */
#include "content/gamescene/SceneGuardian.h"

#include <string>

#include "battle/Engine.h"
#include "content/Widgets.h"
#include "platform/Image.h"
#include "platform/ParticleSystem.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "ui/PopupGuardian.h"
#include "ui/PopupSummon.h"
#include "ui/PrefabGuardian.h"

using namespace kit::names;

namespace {

// Canvas pixels of the 540 x 960 portrait screen, origin at the centre, y up.
const Color kCell{1, 1, 1, 0.1f};

// The box is 400 wide, centred on x 0, with y as its middle. Wrapped text needs more than the
// default height: TextCurrentEffect at y 80 with height 56 covers 52 to 108, just below
// TextCurrentLevel, whose box starts at 109.
platform::Text* line(const char* name, SceneObject* parent, float y, int fontSize,
                     Color color = Color::white(), bool wrap = false, float height = 30) {
    return kit::label(
        name, parent,
        {.at = {0, y, 0}, .size = {400, height}, .fontSize = fontSize, .color = color, .wrap = wrap});
}

// "Your : 12" as two texts side by side, each as wide as its words, centred together.
void pair(SceneObject* parent, const char* holderName, float y, platform::Ref<platform::Text>& left,
          const char* leftName, platform::Ref<platform::Text>& right, const char* rightName) {
    // The two labels get no position, since the layout group places them in the row. left and
    // right refer to the popup's own fields, so assigning them here fills the popup directly.
    SceneObject* row = kit::rect(holderName, parent, {.at = {0, y, 0}, .size = {400, 32}});
    auto* group = row->addComponent<platform::HorizontalLayoutGroup>();
    group->childAlignment = TextAnchor::MiddleCenter;
    left = kit::label(leftName, row, {.size = {100, 30}, .anchor = TextAnchor::MiddleLeft});
    right = kit::label(rightName, row, {.size = {100, 30}, .color = kGold, .anchor = TextAnchor::MiddleLeft});
}

void buildGuardian(Engine* engine, SceneObject* holder) {
    SceneObject* o = kit::panel("PopupGuardian", holder, {.size = {460, 600}});
    auto* popup = o->addComponent<PopupGuardian>();
    popup->engine = engine;
    popup->BlackScreenPopup = engine->BlackScreenPopup;
    popup->TextTitle = line("TextTitle", o, 260, 28, kit::kTitle);
    popup->TextNamaGuardian = line("TextNamaGuardian", o, 212, 24, kGold);
    popup->TextLevel = line("TextLevel", o, 176, 20);
    popup->TextCurrentLevel = line("TextCurrentLevel", o, 124, 20, kSoft);
    popup->TextCurrentEffect = line("TextCurrentEffect", o, 80, 18, Color::white(), true, 56);
    popup->TextNextLevel = line("TextNextLevel", o, 28, 20, kSoft);
    popup->TextNextEffect = line("TextNextEffect", o, -16, 18, Color::white(), true, 56);
    pair(o, "HolderYour", -78, popup->TextYour, "TextYour", popup->TextYourToken, "TextYourToken");
    pair(o, "HolderCost", -114, popup->TextCost, "TextCost", popup->TextCostToken, "TextCostToken");
    SceneObject* upgrade =
        kit::button(
            "ButtonUpgrade", o,
            {.at = {0, -210, 0}, .size = {260, 66}, .sprite = "UI/button_plain_green", .owner = popup},
            {.inset = {8, 4}})
            .button;
    popup->ButtonUpgrade = upgrade;
    popup->TextUpgrade = kit::captionOf(upgrade);
    // Half the panel is 230 by 300, so {198, 268} puts the centre 32 pixels in from the right and
    // top edges. A change of panel size has to move it too.
    popup->ButtonClose = kit::corner("ButtonClose", o, {.at = {198, 268, 0}, .owner = popup});
    o->setActive(false);
    engine->popupGuardian = popup;
}

void buildSummon(Engine* engine, SceneObject* holder) {
    SceneObject* o = kit::panel("PopupSummon", holder, {.size = {480, 600}});
    auto* popup = o->addComponent<PopupSummon>();
    popup->engine = engine;
    popup->BlackScreenPopup = engine->BlackScreenPopup;
    popup->thisParticle =
        kit::particles("ParticleSummon", o, kit::popupBurst({0, 110, 0}, Color{0.8f, 0.6f, 1, 1}, 30))
            ->getComponent<platform::ParticleSystem>();
    popup->TextTitle = line("TextTitle", o, 260, 28, kit::kTitle);
    // Starts on the first choice. At 132 pixels against the cell's 120 it shows a rim of 6 on each
    // side, and it is created ahead of the cells so that it can lie beneath them.
    SceneObject* mark =
        kit::image("SelectedGuardian", o, {.at = {-140, 110, 0}, .size = {132, 132}, .color = kGold})
            ->gameObject();
    popup->SelectedGuardian = mark;
    // Pointers to the popup's fields, so that the loop can fill Choice_1 to Choice_3 by index; the
    // order here must match the numbers in the names.
    platform::Ref<SceneObject>* cells[] = {&popup->Choice_1, &popup->Choice_2, &popup->Choice_3};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Choice_" + std::to_string(i + 1);
        // Gives -140, 0 and 140 for the three cells.
        const float x = -140.0f + 140.0f * i;
        kit::image(("Cell_" + std::to_string(i + 1)).c_str(), o,
                   {.at = {x, 110, 0}, .size = {120, 120}, .color = kCell});
        *cells[i] = kit::button(name.c_str(), o, {.at = {x, 110, 0}, .size = {110, 110}, .owner = popup});
    }
    popup->TextGuardian =
        kit::label("TextGuardian", o, {.at = {0, -50, 0}, .size = {420, 150}, .fontSize = 19, .wrap = true});
    SceneObject* choose =
        kit::button("ButtonChoose", o,
                    {.at = {0, -210, 0}, .size = {260, 66}, .color = kit::kButton, .owner = popup},
                    {.inset = {8, 4}})
            .button;
    popup->ButtonChoose = choose;
    popup->TextChoose = kit::captionOf(choose);
    kit::corner("ButtonClose", o, {.at = {208, 268, 0}, .owner = popup});
    o->setActive(false);
    engine->popupSummon = popup;
}

// Works on a root that already exists and sets no sprite; raycastTarget lets the picture receive
// taps.
void buildGuardianIcon(SceneObject& root) {
    root.addComponent<platform::RectTransform>()->size = {88, 88};
    auto* picture = root.addComponent<platform::Image>();
    picture->raycastTarget = true;
    root.addComponent<PrefabGuardian>();
}

} // namespace

void buildGuardianPopups(Engine* engine, SceneObject* holder) {
    buildGuardian(engine, holder);
    buildSummon(engine, holder);
}

void registerGuardianTemplates() {
    platform::registerTemplate("Prefabs/PrefabGuardian", buildGuardianIcon);
}
