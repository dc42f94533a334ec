/*
 * Hands the input script to the player and passes screenshot requests to the writer, when one is
 * set.
 */
#include "platform/headless/HeadlessBackend.h"

namespace platform {

HeadlessBackend::HeadlessBackend(std::vector<ScriptAction> script) : player_(std::move(script)) {}

bool HeadlessBackend::writeScreenshot(Runtime& runtime, const std::string& path) {
    return screenshotWriter_ && screenshotWriter_(runtime, path);
}

} // namespace platform
