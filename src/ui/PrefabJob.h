#pragma once
#include <string>

#include "managers/ClickableGenericButton.h"
#include "core/double_vintrel.h"
#include "platform/Ref.h"

class Engine;
class Job;
namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

// One row of the job tab: the job's task, its progress bar, the reward it pays, and the buttons that
// collect a finished job or exchange it for a new one.
class PrefabJob : public ClickableGenericButton {
  private:
    platform::Ref<Engine> engine;

  public:
    platform::Ref<platform::Text> TextTitle;
    platform::Ref<platform::SceneObject> ProgressBar; // scaled horizontally by the progress
    platform::Ref<platform::Text> TextProgress;
    platform::Ref<platform::Image> IconReward;
    platform::Ref<platform::Text> TextReward;

  private:
    // The slot of the shown job in the record's list; a slot stays valid when the list grows.
    int thisJob = -1;

  public:
    platform::Ref<platform::SceneObject> ButtonRefreshJob;
    platform::Ref<platform::SceneObject> ButtonCollectReward;

  private:
    double_vintrel goldNumber; // the reward shown and paid
    bool jobIsFinished = false;

  public:
    // Shows job `whatJob` of the record's list.
    void ctr(Engine& eng, int whatJob);
    void ButtonClick(const std::string& what) override;
    // Rolls a new job in this row's slot, redraws the tab and plays the refresh sparkle.
    void funcRefreshJob();

    const double_vintrel& getGoldNumber() const { return goldNumber; }
    bool getJobIsFinished() const { return jobIsFinished; }

  private:
    Job* job() const;
    void collectReward();
    void refreshButton();
};
