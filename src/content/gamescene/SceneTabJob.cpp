#include "content/gamescene/SceneTabJob.h"
#include "content/SceneBuild.h"

#include <string>

#include "battle/Engine.h"
#include "managers/GenericButtonBehaviour.h"
#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/JobManager.h"
#include "ui/PrefabJob.h"

using platform::Color;
using platform::SceneObject;
using platform::TextAnchor;
using platform::Vec2;
using platform::Vec3;

namespace {

// Canvas pixels of the 540 x 960 screen; the tab panel is 540 x 440, centred on its object.
const Color kRowBg{0.22f, 0.2f, 0.28f, 1};
const Color kBarBg{0.08f, 0.08f, 0.1f, 0.9f};
const Color kBar{0.35f, 0.8f, 0.35f, 1};

using content::rect;

platform::Image* image(const char* name, SceneObject* parent, Vec3 position, Vec2 size, Color color,
                       const char* sprite = nullptr, Vec2 pivot = {0.5f, 0.5f}) {
    SceneObject* o = rect(name, parent, position, size, pivot);
    auto* img = o->addComponent<platform::Image>();
    img->color = color;
    img->sprite = sprite ? platform::Resources::loadSprite(sprite) : nullptr;
    img->raycastTarget = false;
    return img;
}

platform::Text* label(const char* name, SceneObject* parent, Vec3 position, Vec2 size, int fontSize,
                      TextAnchor anchor = TextAnchor::MiddleCenter, bool wrap = false) {
    SceneObject* o = rect(name, parent, position, size);
    auto* t = content::addText(o, fontSize, Color::white(), anchor, wrap, true);
    return t;
}

// A button of the row: its object name is the command the row receives. The word tables have no
// caption for it: its picture says what it does with a symbol.
SceneObject* button(const char* name, SceneObject* parent, Vec3 position, Vec2 size, const char* sprite,
                    PrefabJob* row) {
    platform::Image* face = image(name, parent, position, size, Color::white(), sprite);
    face->raycastTarget = true;
    SceneObject* o = face->gameObject();
    o->addComponent<GenericButtonBehaviour>()->clickable = row;
    return o;
}

PrefabJob* buildRow(SceneObject* tab, int index) {
    const std::string name = "PrefabJob_" + std::to_string(index + 1);
    SceneObject* o = rect(name.c_str(), tab, {0, 140.0f - 140.0f * index, 0}, {520, 128});
    auto* row = o->addComponent<PrefabJob>();
    image("RowBg", o, {0, 0, 0}, {520, 128}, kRowBg);

    row->TextTitle = label("TextTitle", o, {-70, 34, 0}, {360, 52}, 19, TextAnchor::MiddleLeft, true);

    platform::Image* barBg = image("ProgressBarBg", o, {-70, -12, 0}, {360, 22}, kBarBg);
    // Pivot on its left edge, so the horizontal scale grows the bar to the right.
    row->ProgressBar =
        image("ProgressBar", barBg->gameObject(), {-180, 0, 0}, {360, 22}, kBar, nullptr, {0, 0.5f})
            ->gameObject();
    row->TextProgress = label("TextProgress", barBg->gameObject(), {0, 0, 0}, {360, 22}, 16);

    row->IconReward = image("IconReward", o, {-235, -44, 0}, {27, 24}, Color::white(), "UI/ui_gold");
    row->TextReward = label("TextReward", o, {-120, -44, 0}, {200, 28}, 20, TextAnchor::MiddleLeft);

    row->ButtonCollectReward =
        button("ButtonCollectReward", o, {185, 26, 0}, {130, 52}, "UI/button_job_collect", row);
    row->ButtonRefreshJob =
        button("ButtonRefresh", o, {185, -34, 0}, {130, 44}, "UI/button_job_refresh", row);
    return row;
}

} // namespace

void buildTabJob(Engine* engine) {
    SceneObject* tab = engine->TabJob.get();
    SceneObject* tabButton = engine->ButtonTabJob.get();
    if (!tab) return;
    for (int i = 0; i < 3; ++i)
        engine->ArrayPrefabJob.push_back(platform::Ref<PrefabJob>(buildRow(tab, i)));

    SceneObject* managerObject = platform::createObject("JobManager");
    auto* manager = managerObject->addComponent<JobManager>();
    manager->engine = engine;
    if (tabButton) {
        platform::Image* badge =
            image("RedNotification", tabButton, {32, 28, 0}, {18, 18}, Color{0.9f, 0.1f, 0.1f, 1});
        badge->gameObject()->setActive(false);
        manager->RedNotification = badge->gameObject();
    }
}
