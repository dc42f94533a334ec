#include "localization/TextLanguageTranslator.h"
#include "localization/LanguageManager.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"

void TextLanguageTranslator::onStart() {
    const std::string word = LanguageManager::GetStringUI(TextKeyword);
    if (platform::Text* label = gameObject()->getComponent<platform::Text>()) label->text = word;
}
