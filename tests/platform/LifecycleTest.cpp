#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

using namespace platform;

namespace {

// Records every hook it receives, tagged with its own label.
class Recorder : public Component {
  public:
    Recorder(std::vector<std::string>* log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    void onCreate() override { add("create"); }
    void onEnable() override { add("enable"); }
    void onStart() override { add("start"); }
    void onUpdate() override { add("update"); }
    void onDisable() override { add("disable"); }
    void onDestroy() override { add("destroy"); }

  private:
    void add(const char* what) { log_->push_back(tag_ + ":" + what); }
    std::vector<std::string>* log_;
    std::string tag_;
};

RuntimeOptions quietOptions() {
    RuntimeOptions o;
    o.logToStderr = false;
    o.captureLog = true;
    return o;
}

} // namespace

TEST(Lifecycle, CreateAndEnableAtOnceOnActiveObjectThenStartBeforeFirstUpdate) {
    Runtime rt(quietOptions());
    std::vector<std::string> log;
    SceneObject* o = createObject("A");
    o->addComponent<Recorder>(&log, "a");
    EXPECT_EQ(log, (std::vector<std::string>{"a:create", "a:enable"}));
    rt.frame();
    rt.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a:create", "a:enable", "a:start", "a:update", "a:update"}));
}

TEST(Lifecycle, ComponentOnInactiveObjectIsCreatedAtFirstActivation) {
    Runtime rt(quietOptions());
    std::vector<std::string> log;
    SceneObject* o = createObject("A");
    o->setActive(false);
    o->addComponent<Recorder>(&log, "a");
    rt.frame();
    EXPECT_TRUE(log.empty());
    o->setActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a:create", "a:enable"}));
    rt.frame();
    o->setActive(false);
    rt.frame();
    o->destroy();
    EXPECT_EQ(log, (std::vector<std::string>{"a:create", "a:enable", "a:start", "a:update", "a:disable"}));
    rt.frame();
    EXPECT_EQ(log.back(), "a:destroy");
}
