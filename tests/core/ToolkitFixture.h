/*
 * Gives each test its own runtime and a root object carrying one TweenManager, which tests then
 * advance in fixed steps through frames(). Three frames at the default step, for example, are 0.3
 * seconds of tween time.
 */
#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "core/TweenManager.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"

// A headless runtime with the tween engine on a root object, stepped by hand.
class ToolkitFixture : public ::testing::Test {
  protected:
    // Static, since the initializer of runtime calls it during construction. Capturing the log
    // gives logLines() something to read.
    static platform::RuntimeOptions
    options(platform::SystemLanguage language = platform::SystemLanguage::English) {
        platform::RuntimeOptions o;
        o.seed = 1234;
        o.language = language;
        o.logToStderr = false;
        o.captureLog = true;
        return o;
    }

    platform::Runtime runtime{options()};
    platform::SceneObject* root = nullptr;
    TweenManager* tweens = nullptr;

    // An override in a derived fixture must call this, or root and tweens stay null.
    void SetUp() override {
        root = runtime.createObject("Root");
        tweens = root->addComponent<TweenManager>();
    }

    platform::SceneObject* object(const std::string& name) { return runtime.createObject(name); }

    void frames(int count, double dt = 0.1) {
        for (int i = 0; i < count; ++i)
            runtime.frame(dt);
    }

    std::vector<std::string> logLines() const {
        std::vector<std::string> out;
        for (const auto& line : platform::Log::lines())
            out.push_back(line.text);
        return out;
    }
};
