/*
 * Registers each label and words it through LanguageManager. A visible label is reworded at once
 * by a language change; a hidden one compares its wordedAt_ count with the current one when it is
 * enabled again.
 */
#include "localization/TextLanguageTranslator.h"
#include "localization/LanguageManager.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"

std::vector<platform::Ref<TextLanguageTranslator>>& TextLanguageTranslator::all() {
    static std::vector<platform::Ref<TextLanguageTranslator>> labels;
    return labels;
}

void TextLanguageTranslator::onCreate() {
    auto& labels = all();
    // Dead references are cleared as new labels register, which keeps the list from growing
    // without end.
    std::erase_if(labels, [](const platform::Ref<TextLanguageTranslator>& t) { return !t; });
    labels.emplace_back(this);
}

void TextLanguageTranslator::RewordShown() {
    for (const platform::Ref<TextLanguageTranslator>& ref : all()) {
        TextLanguageTranslator* t = ref.get();
        if (t && t->started_ && t->gameObject()->activeInHierarchy()) t->apply();
    }
}

void TextLanguageTranslator::onStart() {
    started_ = true;
    apply();
}

void TextLanguageTranslator::onEnable() {
    // A label worded at count 1 and hidden through the change to 2 is caught here; before onStart
    // there is nothing to catch up.
    if (started_ && wordedAt_ != LanguageManager::languageChanges()) apply();
}

void TextLanguageTranslator::apply() {
    wordedAt_ = LanguageManager::languageChanges();
    platform::Text* label = gameObject()->getComponent<platform::Text>();
    // A label its owner has written since belongs to that owner, who words it again itself.
    if (!label || (!written_.empty() && label->text != written_)) return;
    written_ = LanguageManager::GetStringUI(TextKeyword);
    label->text = written_;
}
