#include "core/ScalerHolderGame.h"
#include "core/NumberFormat.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

void ScalerHolderGame::onStart() {
    FitToScreen();
}

void ScalerHolderGame::onUpdate() {
    if (!UpdateScreen) return;
    UpdateScreen = false;
    FitToScreen();
}

void ScalerHolderGame::FitToScreen() {
    const int width = platform::App::screenWidth(), height = platform::App::screenHeight();
    // A window with no area (minimised) has no ratio: keep the last fit rather than a scale of NaN.
    if (width <= 0 || height <= 0) return;
    const float r = static_cast<float>(height) / static_cast<float>(width);
    platform::Log::info("Player Ratio = " + NumberFormat::floatText(r));

    // The bands are tested in this order; every bound belongs to its band.
    float s = r / 1.6f, x = 0, y = 0;
    if (r < 1.6f) {
        s = 1;
    } else if (r >= 1.77f && r <= 1.78f) {
        y = -0.4f;
    } else if (r >= 1.99f && r <= 2.2f) {
        s = 1.1f;
        y = -0.38f;
        platform::Log::info("16:8 ratio screens");
    } else if (r > 2.2f) {
        s = 1.1f;
        x = 0.2f;
        y = -0.4f;
        platform::Log::info("16:7 ratio screens");
    }

    platform::SceneObject* holder = gameObject();
    holder->setLocalScale(platform::Vec3{s, s, 1});
    holder->setWorldPosition(platform::Vec3{x, y, holder->worldPosition().z});

    for (const auto& canvas : CanvasUpdate) {
        platform::Canvas* c = canvas.get();
        if (!c) continue;
        if (auto* scaler = c->getComponent<platform::CanvasScaler>())
            scaler->matchWidthOrHeight = r <= 1.5f ? 1.0f : 0.0f;
    }
}
