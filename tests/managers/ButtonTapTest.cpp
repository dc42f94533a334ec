#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "managers/ClickableGenericButton.h"
#include "managers/GenericButtonBehaviour.h"
#include "platform/RectTransform.h"
#include "support/GameHarness.h"

namespace {
class RecordingOwner : public ClickableGenericButton {
  public:
    std::vector<std::string> commands;
    void ButtonClick(const std::string& what) override { commands.push_back(what); }
};
} // namespace

// A tap of the running game reaches a command button, on press or on release.
TEST(ButtonTap, TapInTheRunningGameSendsTheCommand) {
    GameHarness game;
    game.boot();
    auto* owner = platform::createObject("PopupTest")->addComponent<RecordingOwner>();
    for (const char* name : {"ButtonPress", "ButtonRelease"}) {
        platform::SceneObject* object = platform::createObject(name, owner->gameObject());
        object->addComponent<platform::RectTransform>();
        auto* button = object->addComponent<GenericButtonBehaviour>();
        button->clickable = platform::Ref<ClickableGenericButton>(owner);
        button->clickOnMouseUp = std::string(name) == "ButtonRelease";
    }
    game.step();
    ASSERT_TRUE(game.tap("ButtonPress"));
    ASSERT_TRUE(game.tap("ButtonRelease"));
    EXPECT_EQ(owner->commands, (std::vector<std::string>{"ButtonPress", "ButtonRelease"}));
}
