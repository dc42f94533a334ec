/*
 * Builds the text objects that show numbers and short messages over the game. A template is
 * registered as a function that dresses the root object it is given, so the object work sits in
 * those functions and not in the registration call. The plain labels share one builder and differ
 * in box, font size and colour; two templates add a component of their own.
 */
#include "content/FloatingNumberTemplates.h"
#include "core/FloatingText.h"
#include "core/NumberIcon.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"

using platform::Color;
using platform::SceneObject;
using platform::Vec2;

namespace {
// Filled by position in the templates below, so the field order matters. Leaving out the last
// value centres the text.
struct TextLook {
    Vec2 size;
    int fontSize;
    Color color;
    platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter;
};

// A one-line label with a dark outline, legible over any background.
platform::Text* addLabel(SceneObject& object, const TextLook& look) {
    object.addComponent<platform::RectTransform>()->size = look.size;
    auto* text = object.addComponent<platform::Text>();
    text->fontSize = look.fontSize;
    text->color = look.color;
    text->alignment = look.alignment;
    text->wrap = false;
    // Keeps a number that floats over a button from taking the tap meant for the button.
    text->raycastTarget = false;
    auto* outline = object.addComponent<platform::Outline>();
    outline->effectColor = Color{0.0f, 0.0f, 0.0f, 0.75f};
    outline->effectDistance = 2.0f;
    return text;
}

void labelTemplate(const char* path, TextLook look) {
    // look is captured by value because the stored function is used after this call, and its
    // parameter, are gone.
    platform::registerTemplate(path, [look](SceneObject& root) { addLabel(root, look); });
}
} // namespace

void registerFloatingNumberTemplates() {
    // A critical hit keeps the template's colour on first use, so the damage text starts golden.
    labelTemplate("Prefabs/PrefabDamageText", {{240.0f, 48.0f}, 30, Color{1.0f, 0.86f, 0.1f, 1.0f}});
    labelTemplate("Prefabs/PrefabGoldText", {{300.0f, 40.0f}, 24, Color{1.0f, 0.8f, 0.0f, 1.0f}});
    labelTemplate("Prefabs/PrefabMedalDropText", {{300.0f, 40.0f}, 26, Color{0.45f, 0.85f, 1.0f, 1.0f}});
    labelTemplate("Prefabs/PrefabSkillText", {{480.0f, 56.0f}, 36, Color{1.0f, 1.0f, 1.0f, 1.0f}});

    platform::registerTemplate("Prefabs/PrefabFloatingText", [](SceneObject& root) {
        addLabel(root, {{420.0f, 44.0f}, 26, Color{1.0f, 1.0f, 1.0f, 1.0f}});
        root.addComponent<FloatingText>();
    });

    // An icon with its text to the right.
    platform::registerTemplate("Prefabs/PrefabNumberIcon", [](SceneObject& root) {
        root.addComponent<platform::RectTransform>()->size = Vec2{120.0f, 40.0f};
        auto* icon = root.addComponent<NumberIcon>();

        SceneObject* imageObject = platform::createObject("Image", &root);
        // With a centred pivot the 27-wide icon spans -33.5 to -6.5, which leaves a gap of 2.5
        // before the text's left edge at -4. Change the size and both positions together.
        imageObject->setLocalPosition({-20.0f, 0.0f, 0.0f});
        imageObject->addComponent<platform::RectTransform>()->size = Vec2{27.0f, 27.0f};
        auto* image = imageObject->addComponent<platform::Image>();
        image->raycastTarget = false;

        // Pivot on its left edge: fitting the width to the words grows the text away from the icon.
        SceneObject* textObject = platform::createObject("Text", &root);
        textObject->setLocalPosition({-4.0f, 0.0f, 0.0f});
        auto* text =
            addLabel(*textObject,
                     {{80.0f, 36.0f}, 24, Color{1.0f, 1.0f, 1.0f, 1.0f}, platform::TextAnchor::MiddleLeft});
        textObject->getComponent<platform::RectTransform>()->pivot = Vec2{0.0f, 0.5f};

        // Set last, once both children exist.
        icon->thisImage = platform::Ref<platform::Image>(image);
        icon->thisText = platform::Ref<platform::Text>(text);
    });
}
