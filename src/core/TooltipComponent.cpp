/*
 * Runs the tooltip as a small state machine driven by onUpdate. A show call sets isActive, the
 * width and the text; while following, each frame then places the box beside the pointer and
 * clamps it to the screen's band. A hide call only clears isActive and starts countdownHide, and
 * onUpdate does the hiding later. The object is moved away and made transparent rather than
 * deactivated, so its updates go on running.
 */
#include "core/TooltipComponent.h"
#include <algorithm>
#include "core/ExtensionMethod.h"
#include "core/Misc.h"
#include "platform/App.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"

using platform::Vec2;
using platform::Vec3;

platform::Ref<TooltipComponent> TooltipComponent::sharedTooltipComponent;

void TooltipComponent::onCreate() {
    sharedTooltipComponent = platform::Ref<TooltipComponent>(this);
}

void TooltipComponent::onEnable() {
    // Taken again on enabling, so the instance created or enabled last is the one callers reach.
    sharedTooltipComponent = platform::Ref<TooltipComponent>(this);
}

void TooltipComponent::onStart() {
    if (platform::SceneObject* child = gameObject()->findChild("TextContent"))
        TextContent = platform::Ref<platform::Text>(child->getComponent<platform::Text>());
    followMousePosition = true;
    // Comes after the lookup, because HideAllObject can clear the text's alpha only once
    // TextContent is set.
    HideAllObject();
}

void TooltipComponent::ShowTextTooltip(const std::string& text) {
    ShowTextTooltip(text, true, 0);
}

void TooltipComponent::ShowTextTooltip(const std::string& text, bool followMouse) {
    ShowTextTooltip(text, followMouse, 0);
}

void TooltipComponent::ShowTextTooltip(const std::string& text, bool followMouse, float width) {
    isActive = true;
    followMousePosition = followMouse;
    platform::SceneObject* self = gameObject();
    if (auto* rect = self->getComponent<platform::RectTransform>()) {
        // A following box gets its pivot from onUpdate each frame; a fixed one gets it here, and
        // placing it is left to the caller.
        if (!followMouse) rect->pivot = Vec2{1, 1};
        rect->size.x = width == 0 ? 170.0f : width;
    }
    if (platform::Camera* camera = platform::Camera::main()) {
        const Vec3 corner =
            camera->screenToWorldPoint(Vec2{static_cast<float>(platform::App::screenWidth()),
                                            static_cast<float>(platform::App::screenHeight())});
        maxsize = Vec2{corner.x + 1.0f, corner.y - 0.1f};
    }
    self->setActive(true);
    ExtensionMethod::FadeIn(self, 0);
    platform::Text* content = TextContent.get();
    if (content) {
        ExtensionMethod::FadeIn(content->gameObject(), 0);
        content->text = text;
    }
    self->setAsLastSibling();
}

void TooltipComponent::HideTextTooltip() {
    isActive = false;
    // The first update takes this to 1, the second to 0 and hides, unless a show has set isActive
    // again in between.
    countdownHide = 2;
}

void TooltipComponent::onUpdate() {
    if (followMousePosition && isActive) {
        if (platform::Camera* camera = platform::Camera::main()) {
            const Vec3 p = camera->screenToWorldPoint(platform::Input::mousePosition());
            // With the pointer at x = -2 the box's top right corner sits at -2.4. At -3.8 the
            // result -4.2 passes the limit below, so the top left corner goes to -3.2.
            float x = p.x - 0.4f;
            const float y = std::min(p.y, maxsize.y);
            // Near the left edge the box opens to the right of the pointer instead.
            Vec2 pivot{1, 1};
            if (x <= -4.0f) {
                pivot = Vec2{0, 1};
                x += 1.0f;
            }
            if (auto* rect = getComponent<platform::RectTransform>()) rect->pivot = pivot;
            gameObject()->setWorldPosition(Vec3{x, y, 0});
            // Comes after the placing, which would otherwise overwrite the clamped position.
            DelayLimitPositionY();
        }
    }
    if (countdownHide > 0) {
        --countdownHide;
        if (countdownHide == 0 && !isActive) HideAllObject();
    }
}

void TooltipComponent::LimitPositionY() {
    schedule("DelayLimitPositionY", 0.02f, &TooltipComponent::DelayLimitPositionY);
}

void TooltipComponent::DelayLimitPositionY() {
    const float ratio =
        static_cast<float>(platform::App::screenWidth()) / static_cast<float>(platform::App::screenHeight());
    const float band = ratio >= 1.77f && ratio <= 1.78f ? 180.0f : 200.0f;
    const auto* rect = getComponent<platform::RectTransform>();
    // A box 75 high in the 200 band gives 120, so local y stays between -120 and 240.
    const float limit = band - ((rect ? rect->size.y : 0.0f) + 5.0f);
    Vec3 local = gameObject()->localPosition();
    // Lower bound tested first: for a box taller than the band the range is empty, and this order still
    // gives a defined place.
    if (local.y < -limit)
        local.y = -limit;
    else if (local.y > 2.0f * limit)
        local.y = 2.0f * limit;
    local.z = 0;
    gameObject()->setLocalPosition(local);
}

void TooltipComponent::HideAllObject() {
    gameObject()->setWorldPosition(Vec3{999, 999, 0});
    Misc::SetColorAlpha(gameObject(), 0);
    if (platform::Text* content = TextContent.get()) Misc::SetColorAlpha(content->gameObject(), 0);
}
