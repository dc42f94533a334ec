/*
 * Supplies time stamps and small edits of colours, text rectangles and sprites. The clock methods
 * measure from one fixed epoch: the Usable pair asks ClockUsable first and then reads the clock,
 * while the GetCurrent pair reads it unchecked. The only changing state kept between calls is
 * which run was last warned about a bad clock.
 */
#include "core/Misc.h"

#include <atomic>

#include "core/Truncate.h"
#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"

namespace {

double secondsSinceEpoch() {
    static const platform::DateTime epoch{2017, 1, 1, 0, 0, 0, 0};
    return platform::Clock::now().secondsSince(epoch);
}

} // namespace

int Misc::GetCurrentSeconds() {
    return Truncate::toInt32(secondsSinceEpoch());
}

int Misc::GetCurrentMinutes() {
    // The fraction is dropped toward zero: 119 seconds give 1 minute, -90 give -1.
    return Truncate::toInt32(secondsSinceEpoch() / 60.0);
}

bool Misc::ClockUsable() {
    // The run that was told last (0: none); a clock that reads right again lets the next bad reading
    // be told.
    static std::atomic<uint64_t> toldRun{0};
    if (secondsSinceEpoch() >= 0.0) {
        toldRun = 0;
        return true;
    }
    const platform::Runtime* current = platform::Runtime::current();
    const uint64_t run = current ? current->serial() : 0;
    // exchange stores this run and hands back the one before in a single step, so of several
    // threads meeting the same bad reading one writes the line.
    if (toldRun.exchange(run) != run)
        platform::Log::warning("The device clock reads before 2017, so it is unusable: no time stamp is "
                               "written until it is set right");
    return false;
}

std::optional<int> Misc::UsableSeconds() {
    if (!ClockUsable()) return std::nullopt;
    return GetCurrentSeconds();
}

std::optional<int> Misc::UsableMinutes() {
    if (!ClockUsable()) return std::nullopt;
    return GetCurrentMinutes();
}

bool Misc::PullStampBack(int& stamp, int now) {
    // The stamp is compared first, so one that is not ahead never reaches the clock check and its
    // warning. A stamp of 500 with now at 300 becomes 300.
    if (stamp <= now || !ClockUsable()) return false;
    stamp = now;
    return true;
}

platform::Color Misc::GetColor(float r, float g, float b, float alpha) {
    // An alpha of exactly 1 means opaque, not 1/255; 51 becomes 0.2.
    const float a = alpha > 1.0f ? alpha / 255.0f : alpha;
    return platform::Color(r / 255.0f, g / 255.0f, b / 255.0f, a);
}

void Misc::SetColor(platform::SceneObject* object, platform::Color color) {
    if (!object) return;
    // An object with both an image and a text has just the image changed.
    if (auto* image = object->getComponent<platform::Image>()) {
        image->color = color;
    } else if (auto* text = object->getComponent<platform::Text>()) {
        text->color = color;
    } else if (auto* sprite = object->getComponent<platform::SpriteRenderer>()) {
        sprite->color = color;
    }
}

void Misc::SetColorAlpha(platform::SceneObject* object, float alpha) {
    if (!object) return;
    if (auto* image = object->getComponent<platform::Image>()) {
        image->color.a = alpha;
    } else if (auto* text = object->getComponent<platform::Text>()) {
        text->color.a = alpha;
    } else if (auto* sprite = object->getComponent<platform::SpriteRenderer>()) {
        sprite->color.a = alpha;
    }
}

void Misc::TextContentWidthFitter(platform::Text* text) {
    if (!text) return;
    if (auto* rect = text->getComponent<platform::RectTransform>()) rect->size.x = text->preferredWidth();
}

void Misc::TextContentHeightFitter(platform::Text* text) {
    if (!text) return;
    if (auto* rect = text->getComponent<platform::RectTransform>()) rect->size.y = text->preferredHeight();
}

platform::Sprite* Misc::GetSprite(const std::string& path) {
    platform::Sprite* sprite = platform::Resources::loadSprite(path);
    if (!sprite) platform::Log::error("Misc.GetSprite NULL = '" + path + "'");
    return sprite;
}
