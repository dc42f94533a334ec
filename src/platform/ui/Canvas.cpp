/*
 * Fits a canvas to the screen and the main camera. The scaler turns the screen size into pixels
 * per canvas unit, and the fit uses that factor for both the rectangle's size and the object's
 * world scale, so the two cancel out to exactly one screen.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/App.h"
#include "platform/Camera.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"

namespace platform {

float CanvasScaler::scaleFactorFor(float screenWidth, float screenHeight) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0)
        return 1;
    // Blend in log space, so that half-way between the two fits is the geometric mean.
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    float logW = std::log2(screenWidth / referenceResolution.x),
          logH = std::log2(screenHeight / referenceResolution.y);
    // A 1080x960 screen against 540x960 gives logs 1 and 0; match 0.5 yields 2^0.5, about 1.41.
    return std::pow(2.0f, logW + (logH - logW) * match);
}

void Canvas::fit() {
    SceneObject* o = gameObject();
    if (!o) return;
    float sw = static_cast<float>(App::screenWidth()), sh = static_cast<float>(App::screenHeight());
    auto* scaler = o->getComponent<CanvasScaler>();
    scaleFactor_ = scaler && scaler->enabled() ? scaler->scaleFactorFor(sw, sh) : 1.0f;
    if (!followCamera) return;
    Camera* cam = Camera::main();
    if (!cam) return;
    if (auto* rt = o->getComponent<RectTransform>()) {
        // A 1080x1920 screen at factor 2 becomes 540x960 units, centred by the pivot on the
        // camera's position.
        rt->size = Vec2{sw / scaleFactor_, sh / scaleFactor_};
        rt->pivot = Vec2{0.5f, 0.5f};
    }
    float worldPerUnit = cam->worldPerPixel() * scaleFactor_;
    Vec3 camPos = cam->gameObject()->worldPosition();
    // A root canvas takes the scale directly; under a parent it compensates the parent's scale.
    Vec3 parentScale = o->parent() ? o->parent()->worldScale() : Vec3{1, 1, 1};
    // A parent scale of nearly zero can't be compensated, so it counts as 1 instead of blowing up
    // the division.
    auto safe = [](float v) { return std::fabs(v) > 1e-12f ? v : 1.0f; };
    o->setLocalScale(Vec3{worldPerUnit / safe(parentScale.x), worldPerUnit / safe(parentScale.y), 1});
    o->setWorldPosition(Vec3{camPos.x, camPos.y, o->worldPosition().z});
}

Canvas* Canvas::of(const SceneObject* object) {
    for (const SceneObject* o = object; o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>()) return c;
    return nullptr;
}

} // namespace platform
