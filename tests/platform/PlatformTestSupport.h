#pragma once
// Small pieces shared by the platform tests.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Runtime.h"

// Records every hook it receives as "tag:hook".
class HookRecorder : public platform::Component {
  public:
    HookRecorder(std::vector<std::string>* log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    void onCreate() override { add("create"); }
    void onEnable() override { add("enable"); }
    void onStart() override { add("start"); }
    void onUpdate() override { add("update"); }
    void onDisable() override { add("disable"); }
    void onDestroy() override { add("destroy"); }
    void onPause(bool paused) override { add(paused ? "pause" : "resume"); }
    void onApplicationQuit() override { add("quit"); }

  private:
    void add(const char* what) { log_->push_back(tag_ + ":" + what); }
    std::vector<std::string>* log_;
    std::string tag_;
};

// A component that does nothing, to hang timers on.
class Plain : public platform::Component {};

inline platform::RuntimeOptions quietOptions() {
    platform::RuntimeOptions o;
    o.logToStderr = false;
    o.captureLog = true;
    o.seed = 7;
    return o;
}

using Lines = std::vector<std::string>;
