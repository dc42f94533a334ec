/*
 * Boots the whole game, lays two buttons over its screens and taps each by name, then checks that
 * both commands reach the owner in tap order. The owner only records what it is sent. The buttons
 * differ in clickOnMouseUp, so one tap covers the press path and the other the release path.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "managers/ClickableGenericButton.h"
#include "managers/GenericButtonBehaviour.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/ui/Canvas.h"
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
    // Two buttons side by side on a canvas over the game's screens.
    platform::SceneObject* popup = platform::createObject("PopupTest");
    popup->addComponent<platform::RectTransform>()->size = {540, 960};
    popup->addComponent<platform::Canvas>()->sortingOrder = 1 << 20;
    auto* owner = popup->addComponent<RecordingOwner>();
    for (const char* name : {"ButtonPress", "ButtonRelease"}) {
        platform::SceneObject* object = platform::createObject(name, owner->gameObject());
        object->setLocalPosition({std::string(name) == "ButtonPress" ? -100.0f : 100.0f, 0, 0});
        object->addComponent<platform::RectTransform>();
        object->addComponent<platform::Image>();
        auto* button = object->addComponent<GenericButtonBehaviour>();
        button->clickable = platform::Ref<ClickableGenericButton>(owner);
        // ButtonPress keeps false and sits at x = -100; ButtonRelease gets true and sits at x =
        // 100.
        button->clickOnMouseUp = std::string(name) == "ButtonRelease";
    }
    game.step();
    // A failed tap ends the test here, so the comparison below does not run on half a sequence.
    ASSERT_TRUE(game.tap("ButtonPress"));
    ASSERT_TRUE(game.tap("ButtonRelease"));
    EXPECT_EQ(owner->commands, (std::vector<std::string>{"ButtonPress", "ButtonRelease"}));
}
