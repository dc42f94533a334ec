/*
 * Fills the job tab with three rows and sets up the object that runs them. Each row is a PrefabJob
 * component whose text, image and button fields are set as its widgets are made, and the engine
 * keeps the rows in ArrayPrefabJob. The JobManager follows on a separate object and gets the
 * engine pointer and a hidden badge on the tab button. Without a tab panel nothing is built, the
 * manager included.
 */
#include "content/gamescene/SceneTabJob.h"
#include "content/Widgets.h"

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

using namespace kit::names;

namespace {

// Canvas pixels of the 540 x 960 screen; the tab panel is 540 x 440, centred on its object.
const Color kRowBg{0.22f, 0.2f, 0.28f, 1};
const Color kBarBg{0.08f, 0.08f, 0.1f, 0.9f};
const Color kBar{0.35f, 0.8f, 0.35f, 1};

// Index 0, 1 and 2 give y = 140, 0 and -140. A row is 128 high, so 12 pixels stay free between
// neighbours and the outer edges lie at 204 and -204, inside the panel's 220.
PrefabJob* buildRow(SceneObject* tab, int index) {
    const std::string name = "PrefabJob_" + std::to_string(index + 1);
    SceneObject* o =
        kit::rect(name.c_str(), tab, {.at = {0, 140.0f - 140.0f * index, 0}, .size = {520, 128}});
    auto* row = o->addComponent<PrefabJob>();
    kit::image("RowBg", o, {.size = {520, 128}, .color = kRowBg});

    row->TextTitle = kit::label("TextTitle", o,
                                {.at = {-70, 34, 0},
                                 .size = {360, 52},
                                 .fontSize = 19,
                                 .anchor = TextAnchor::MiddleLeft,
                                 .wrap = true});

    platform::Image* barBg =
        kit::image("ProgressBarBg", o, {.at = {-70, -12, 0}, .size = {360, 22}, .color = kBarBg});
    // Pivot on its left edge, so the horizontal scale grows the bar to the right.
    row->ProgressBar = kit::image("ProgressBar", barBg->gameObject(),
                                  {.at = {-180, 0, 0}, .size = {360, 22}, .color = kBar, .pivot = {0, 0.5f}})
                           ->gameObject();
    // Parented to the background and not to the bar, so scaling the bar does not stretch the text.
    row->TextProgress = kit::label("TextProgress", barBg->gameObject(), {.size = {360, 22}, .fontSize = 16});

    row->IconReward =
        kit::image("IconReward", o, {.at = {-235, -44, 0}, .size = {27, 24}, .sprite = "UI/ui_gold"});
    row->TextReward = kit::label("TextReward", o,
                                 {.at = {-120, -44, 0}, .size = {200, 28}, .anchor = TextAnchor::MiddleLeft});

    row->ButtonCollectReward =
        kit::button("ButtonCollectReward", o,
                    {.at = {185, 26, 0}, .size = {130, 52}, .sprite = "UI/button_job_collect", .owner = row});
    row->ButtonRefreshJob = kit::button(
        "ButtonRefresh", o,
        {.at = {185, -34, 0}, .size = {130, 44}, .sprite = "UI/button_job_refresh", .owner = row});
    return row;
}

} // namespace

void buildTabJob(Engine* engine) {
    SceneObject* tab = engine->TabJob.get();
    SceneObject* tabButton = engine->ButtonTabJob.get();
    if (!tab) return;
    // Pushed from top to bottom, so entry i of ArrayPrefabJob is the row named i + 1.
    for (int i = 0; i < 3; ++i)
        engine->ArrayPrefabJob.push_back(platform::Ref<PrefabJob>(buildRow(tab, i)));

    SceneObject* managerObject = platform::createObject("JobManager");
    auto* manager = managerObject->addComponent<JobManager>();
    manager->engine = engine;
    // A missing tab button costs only the badge; the manager still exists and has its engine.
    if (tabButton) {
        platform::Image* badge =
            kit::image("RedNotification", tabButton,
                       {.at = {32, 28, 0}, .size = {18, 18}, .color = Color{0.9f, 0.1f, 0.1f, 1}});
        badge->gameObject()->setActive(false);
        manager->RedNotification = badge->gameObject();
    }
}
