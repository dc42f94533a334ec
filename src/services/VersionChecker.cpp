/*
 * Shows or hides its object by comparing two version numbers, touching the active state only when
 * it differs.
 */
#include "services/VersionChecker.h"

#include "data/Tuning.h"
#include "platform/SceneObject.h"

void VersionChecker::onStart() {
    checkThisOut();
}

void VersionChecker::onEnable() {
    checkThisOut();
}

void VersionChecker::checkThisOut() {
    const bool shown = thisVersion <= Tuning::gameVersion;
    if (gameObject()->activeSelf() != shown) gameObject()->setActive(shown);
}
