#include "localization/TextLanguageTranslator.h"
#include "localization/LanguageManager.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"

void TextLanguageTranslator::onStart() {
    started_ = true;
    apply();
}

void TextLanguageTranslator::onEnable() {
    if (started_ && wordedAt_ != LanguageManager::languageChanges()) apply();
}

void TextLanguageTranslator::onUpdate() {
    if (wordedAt_ != LanguageManager::languageChanges()) apply();
}

void TextLanguageTranslator::apply() {
    wordedAt_ = LanguageManager::languageChanges();
    platform::Text* label = gameObject()->getComponent<platform::Text>();
    // A label its owner has written since belongs to that owner, who words it again itself.
    if (!label || (!written_.empty() && label->text != written_)) return;
    written_ = LanguageManager::GetStringUI(TextKeyword);
    label->text = written_;
}
