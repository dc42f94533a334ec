/*
 * Finds the camera in use and converts between screen pixels and world units. Both conversions
 * measure from the middle of the screen, which shows the camera's own position, and share
 * worldPerPixel as their scale.
 */
#include "platform/Camera.h"

#include "platform/Runtime.h"
#include "platform/SceneObject.h"

namespace platform {

Camera* Camera::main() {
    Runtime* rt = Runtime::current();
    if (!rt) return nullptr;
    // Asked several times a frame (raycasts, canvas, drawing): keep the answer while it stays usable.
    if (Camera* cached = rt->mainCameraCache().get(); cached && cached->isActiveAndEnabled()) return cached;
    Camera* found = nullptr;
    rt->forEachComponent([&](Component& c) {
        // The walk cannot be broken off, so later components are skipped once a camera is found.
        if (found) return;
        if (auto* cam = dynamic_cast<Camera*>(&c); cam && cam->isActiveAndEnabled()) found = cam;
    });
    rt->mainCameraCache() = found;
    return found;
}

float Camera::worldPerPixel() const {
    int h = App::screenHeight();
    // With orthographicSize 5 and 960 pixels this is 10 / 960, about 0.0104 units per pixel.
    return h > 0 ? 2 * orthographicSize / static_cast<float>(h) : 0;
}

Vec3 Camera::screenToWorldPoint(Vec2 screen) const {
    Vec3 c = gameObject()->worldPosition();
    float k = worldPerPixel();
    return {c.x + (screen.x - App::screenWidth() * 0.5f) * k,
            c.y + (screen.y - App::screenHeight() * 0.5f) * k, 0};
}

Vec2 Camera::worldToScreenPoint(Vec3 world) const {
    Vec3 c = gameObject()->worldPosition();
    float k = worldPerPixel();
    // A zero scale would divide by zero below.
    if (k == 0) return {};
    return {(world.x - c.x) / k + App::screenWidth() * 0.5f,
            (world.y - c.y) / k + App::screenHeight() * 0.5f};
}

} // namespace platform
