/*
 * Builds a fresh backend, runtime, tween object and camera for each test, with helpers to set the
 * screen or pointer, run frames and read the log. Screen and pointer values are set before the
 * frames that should see them, and logLines and logged then look at what was captured. A derived
 * class that overrides SetUp has to call this one, or root and camera stay null.
 */
#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "core/TweenManager.h"
#include "platform/Camera.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/headless/HeadlessBackend.h"

// A headless runtime on a screen of chosen size, with the tween engine and a camera like the game's
// (9.6 world units top to bottom), stepped by hand.
class ScreenFixture : public ::testing::Test {
  protected:
    static platform::RuntimeOptions options() {
        platform::RuntimeOptions o;
        o.seed = 1234;
        o.language = platform::SystemLanguage::English;
        o.logToStderr = false;
        o.captureLog = true;
        return o;
    }

    // Declared before runtime so that it is destroyed after it, since SetUp gives the runtime this
    // address.
    platform::HeadlessBackend backend;
    platform::Runtime runtime{options()};
    platform::SceneObject* root = nullptr;
    platform::Camera* camera = nullptr;

    void SetUp() override {
        runtime.setBackend(&backend);
        root = runtime.createObject("Root");
        root->addComponent<TweenManager>();
        platform::SceneObject* cameraObject = runtime.createObject("Main Camera");
        cameraObject->setLocalPosition({0, 0, -10});
        camera = cameraObject->addComponent<platform::Camera>();
        // Half the visible height, hence 9.6 units in all.
        camera->orthographicSize = 4.8f;
    }

    void screen(int width, int height) { backend.setScreenSize(width, height); }
    void pointer(float x, float y) { runtime.input().mousePosition = {x, y}; }

    void frames(int count, double dt = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i)
            runtime.frame(dt);
    }

    std::vector<std::string> logLines() const {
        std::vector<std::string> out;
        for (const auto& line : platform::Log::lines())
            out.push_back(line.text);
        return out;
    }
    // Compares whole lines, so a fragment of a message doesn't match.
    bool logged(const std::string& text) const {
        for (const auto& line : logLines())
            if (line == text) return true;
        return false;
    }
};
