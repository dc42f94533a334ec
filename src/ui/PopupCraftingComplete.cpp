/*
 * Shows a single item in a modal window until Escape or the thanks button closes it. Both
 * ShowPopup overloads end in the same code, the shorter one supplying a fixed title key. The item
 * is only read while the window is being filled, and no reference to it is stored in this class.
 */
#include "ui/PopupCraftingComplete.h"

#include "core/Refs.h"
#include "core/AssetManager.h"
#include "data/Equipment.h"
#include "localization/LanguageManager.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupSteps.h"

namespace {

// Without a banner step, one Show call opens the window completely and Hide takes the same set.
constexpr unsigned kSteps = PopupSteps::ModalFlag | PopupSteps::ScaleIn;

} // namespace

void PopupCraftingComplete::onStart() {
    if (!shown) gameObject()->setActive(false);
}

void PopupCraftingComplete::onUpdate() {
    if (PopupSteps::EscapePressed()) HidePopup();
}

void PopupCraftingComplete::ShowPopup(const Equipment& what) {
    ShowPopup(what, "CRAFTING COMPLETE");
}

void PopupCraftingComplete::ShowPopup(const Equipment& what, const std::string& title) {
    shown = true;
    PopupSteps::Show(gameObject(), engine.get(), kSteps);
    refs::setText(TextTitle, LanguageManager::GetStringUI(title));
    refs::setText(TextThanks, LanguageManager::GetStringUI("THANKS"));
    // One rarity colour tints both the name and the background, so the two match.
    const platform::Color colour = what.getRarityColor();
    if (platform::Text* t = TextNama.get()) {
        t->text = what.GetName();
        t->color = colour;
    }
    if (platform::Image* bg = ImageBg.get()) bg->color = colour;
    if (platform::Image* item = ImageItem.get()) item->sprite = AssetManager::GetSprite(what.SpriteName);
    // The level goes on a line of its own above the item's stat text.
    refs::setText(TextInfo, LanguageManager::GetStringUI("Level") + " " + std::to_string(what.level) + "\n" +
                                what.getInfoString(false));
}

void PopupCraftingComplete::HidePopup() {
    shown = false;
    PopupSteps::Hide(gameObject(), engine.get(), kSteps);
}

void PopupCraftingComplete::ButtonClick(const std::string& what) {
    if (what == "ButtonThanks") HidePopup();
}
