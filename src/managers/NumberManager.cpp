/*
 * Shows short-lived texts and icons from pools. A damage, gold or medal text is taken from its
 * pool by takeText, set up by present, then moved and faded; once its alpha reaches 0, takeText
 * may hand it out again, so the alpha is its only busy mark. Floating texts and icons are picked
 * by their own isavailable flag instead, and the skill banner reuses a single text. ctr supplies
 * the record whose option can silence damage and gold numbers.
 */
#include "managers/NumberManager.h"
#include "core/ExtensionMethod.h"
#include "core/FloatingText.h"
#include "core/NumberIcon.h"
#include "core/TweenManager.h"
#include "data/hooks/EngineHooks.h"
#include "data/PlayerDatabase.h"
#include "localization/LanguageManager.h"
#include "platform/Random.h"
#include "platform/Scene.h"

using platform::SceneObject;
using platform::Text;
using platform::Vec2;
using platform::Vec3;

namespace {
const char* const kDamageTemplate = "Prefabs/PrefabDamageText";
const char* const kGoldTemplate = "Prefabs/PrefabGoldText";
const char* const kMedalTemplate = "Prefabs/PrefabMedalDropText";
const char* const kSkillTemplate = "Prefabs/PrefabSkillText";
const char* const kFloatingTemplate = "Prefabs/PrefabFloatingText";
const char* const kIconTemplate = "Prefabs/PrefabNumberIcon";

// How one kind of damage number looks: mark is appended to the printed value, popScale goes to
// ScaleRebound and riseFactor multiplies the random travel.
struct DamageLook {
    const char* mark;
    bool setsColor; // a critical number keeps whatever colour its text has
    float r, g, b;
    float popScale;
    float duration;
    int riseFactor;
};

DamageLook lookOf(NumberManager::damageNumberModifier modifier) {
    switch (modifier) {
    case NumberManager::HeavyHit:
        return {"", true, 1.0f, 0.0f, 0.0f, 1.3f, 0.4f, 1};
    case NumberManager::Critical:
        return {"!", false, 0.0f, 0.0f, 0.0f, 1.5f, 0.4f, 1};
    case NumberManager::SecondHand:
        return {"", true, 1.0f, 0.0f, 1.0f, 1.3f, 0.8f, 2};
    case NumberManager::Chaos:
        // Colours run from 0 to 1, so 106, 13, 173 becomes about 0.42, 0.05, 0.68.
        return {"!!", true, 106.0f / 255.0f, 13.0f / 255.0f, 173.0f / 255.0f, 1.8f, 0.4f, 1};
    // A value outside the enum is drawn like a plain white number.
    case NumberManager::None:
    default:
        return {"", true, 1.0f, 1.0f, 1.0f, 1.3f, 0.4f, 1};
    }
}

void putUnder(SceneObject* object, SceneObject* parent) {
    object->setParent(parent);
    object->setLocalScale(Vec3{1.0f, 1.0f, 1.0f});
}

// Shows a pooled text at a world position, fully opaque.
void present(Text* text, const std::string& words, float x, float y) {
    SceneObject* object = text->gameObject();
    object->setActive(true);
    object->setWorldPosition(Vec3{x, y, 0.0f});
    text->text = words;
    // From here until its fade ends the text counts as taken.
    text->color.a = 1.0f;
}

// The target is an offset from the current local position, so call this after present has placed
// the object.
Vec2 risen(const SceneObject* object, float dx, float dy) {
    const Vec3 p = object->localPosition();
    return Vec2{p.x + dx, p.y + dy};
}
} // namespace

void NumberManager::onStart() {
    // Drawn above the sibling objects.
    gameObject()->setAsLastSibling();
}

void NumberManager::ctr(EngineHooks& controller) {
    // Both are kept as bare pointers, so the controller and its record must outlive their use
    // here.
    engine = &controller;
    pdb = controller.pdb;
}

bool NumberManager::showNumbers() const {
    // Before ctr has run there is no record, and numbers are shown.
    return pdb == nullptr || pdb->optionShowNumber;
}

Text* NumberManager::makeText(const char* templatePath) {
    SceneObject* object = platform::instantiate(templatePath, gameObject());
    if (object == nullptr) return nullptr;
    putUnder(object, gameObject());
    return object->getComponent<Text>();
}

Text* NumberManager::takeText(std::vector<platform::Ref<Text>>& pool, const char* templatePath) {
    for (const auto& entry : pool) {
        Text* text = entry.get();
        if (text != nullptr && text->color.a <= 0.0f) return text;
    }
    // No pooled text has faded yet, so the pool grows by one: with five still visible, the next
    // call makes a sixth.
    Text* text = makeText(templatePath);
    if (text != nullptr) pool.emplace_back(text);
    return text;
}

void NumberManager::ShowDamageNumber(const double_vintrel& value, float x, float y,
                                     damageNumberModifier modifier) {
    if (!showNumbers()) return;
    const DamageLook look = lookOf(modifier);
    const std::string words = value.print() + look.mark;

    Text* text = takeText(arrayDamageNumber, kDamageTemplate);
    if (text == nullptr) return;
    // SecondHand doubles both distances: a draw of 50 across becomes 100. Its duration is 0.8
    // instead of 0.4, so the average speed stays the same.
    const int dx = platform::Random::range(40, 90) * look.riseFactor;
    const int dy = platform::Random::range(15, 50) * look.riseFactor;
    if (look.setsColor) {
        text->color.r = look.r;
        text->color.g = look.g;
        text->color.b = look.b;
    }
    present(text, words, x, y);

    SceneObject* object = text->gameObject();
    ExtensionMethod::MoveTo(object, risen(object, static_cast<float>(dx), static_cast<float>(dy)),
                            look.duration);
    ExtensionMethod::FadeTo(object, 0.0f, look.duration);
    ExtensionMethod::ScaleRebound(object, look.popScale, look.duration / 2.0f);
}

void NumberManager::ShowGoldNumber(const double_vintrel& value, float x, float y) {
    if (!showNumbers()) return;
    Text* text = takeText(arrayGoldNumber, kGoldTemplate);
    if (text == nullptr) return;
    present(text, "+" + value.print() + " " + LanguageManager::GetStringUI("Gold"), x, y);
    const int rise = platform::Random::range(40, 50);
    SceneObject* object = text->gameObject();
    ExtensionMethod::MoveTo(object, risen(object, 0.0f, static_cast<float>(rise)), 0.6f);
    ExtensionMethod::FadeTo(object, 0.0f, 0.6f);
}

void NumberManager::ShowMedalGet(float x, float y) {
    // This is a lookup key; without an entry in the tables GetStringUI returns it unchanged, which
    // still reads as words.
    ShowMedalGet(x, y, "Medal Drop!!");
}

// Unlike damage and gold, medal texts do not ask showNumbers, so they appear with that option off.
void NumberManager::ShowMedalGet(float x, float y, const std::string& key) {
    Text* text = takeText(arrayMedalDrop, kMedalTemplate);
    if (text == nullptr) return;
    present(text, LanguageManager::GetStringUI(key), x, y);
    const int rise = platform::Random::range(20, 30);
    SceneObject* object = text->gameObject();
    ExtensionMethod::MoveTo(object, risen(object, 0.0f, static_cast<float>(rise)), 1.0f);
    ExtensionMethod::FadeTo(object, 0.0f, 1.0f);
}

void NumberManager::ShowSkillText(const std::string& words) {
    Text* text = arraySkillText.empty() ? nullptr : arraySkillText.front().get();
    if (text != nullptr) {
        // Tweens of the previous banner would otherwise go on to move and fade the new words.
        TweenManager::RemoveAllTween(text->gameObject());
    } else {
        // The stored reference is empty or there is none; clearing first keeps the list at one
        // entry.
        arraySkillText.clear();
        text = makeText(kSkillTemplate);
        if (text == nullptr) return;
        arraySkillText.emplace_back(text);
    }
    SceneObject* object = text->gameObject();
    object->setActive(true);
    // The previous banner rises towards 132, so the start height is set again each time.
    object->setLocalPosition(Vec3{0.0f, 122.0f, 0.0f});
    text->text = words;
    text->color.a = 1.0f;
    object->setLocalScale(Vec3{1.1f, 1.1f, 1.1f});

    ExtensionMethod::ScaleTo(object, 1.0f, 0.2f);
    ExtensionMethod::MoveTo(object, Vec2{0.0f, 132.0f}, 0.2f, 0.7f);
    ExtensionMethod::FadeTo(object, 0.0f, 0.2f, 0.7f);
}

void NumberManager::ShowFloatingText(const std::string& text, float x, float y, SceneObject* parent) {
    if (parent == nullptr) parent = gameObject();
    FloatingText* floating = nullptr;
    for (const auto& entry : arrayFloatingText) {
        FloatingText* candidate = entry.get();
        if (candidate != nullptr && candidate->isavailable) {
            floating = candidate;
            break;
        }
    }
    if (floating == nullptr) {
        SceneObject* object = platform::instantiate(kFloatingTemplate, parent);
        if (object == nullptr) return;
        floating = object->getComponent<FloatingText>();
        if (floating == nullptr) return;
        arrayFloatingText.emplace_back(floating);
    }
    // A reused text may still hang under the parent of an earlier call.
    putUnder(floating->gameObject(), parent);
    floating->ctr(text, x, y);
}

void NumberManager::ShowNumberIcon(const std::string& spritePath, const std::string& text, float x, float y,
                                   SceneObject* parent) {
    if (parent == nullptr) parent = gameObject();
    NumberIcon* icon = nullptr;
    for (const auto& entry : arrayNumberIcon) {
        NumberIcon* candidate = entry.get();
        if (candidate != nullptr && candidate->isavailable) {
            icon = candidate;
            break;
        }
    }
    if (icon == nullptr) {
        SceneObject* object = platform::instantiate(kIconTemplate, parent);
        if (object == nullptr) return;
        icon = object->getComponent<NumberIcon>();
        if (icon == nullptr) return;
        arrayNumberIcon.emplace_back(icon);
    }
    // Parent and scale are renewed before ctr, for a new icon as well as a reused one.
    putUnder(icon->gameObject(), parent);
    icon->ctr(spritePath, text, x, y);
}

void NumberManager::clearMemory() {
    for (auto* pool : {&arrayDamageNumber, &arrayGoldNumber}) {
        for (const auto& entry : *pool) {
            Text* text = entry.get();
            // Visible texts are left to finish. A deactivated one stays in its pool at alpha 0, so
            // takeText can still pick it and present switches it on again.
            if (text != nullptr && text->color.a <= 0.0f) text->gameObject()->setActive(false);
        }
    }
}
