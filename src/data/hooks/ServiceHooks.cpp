/*
 * Looks up text in the installed hook first, otherwise in the language manager.
 */
#include "data/hooks/ServiceHooks.h"
#include "localization/LanguageManager.h"

ServiceHooks* ServiceHooks::shared = nullptr;

std::string ServiceHooks::text(const std::string& whatIndex) {
    return shared ? shared->GetStringUI(whatIndex) : LanguageManager::GetStringUI(whatIndex);
}
