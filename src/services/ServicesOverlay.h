#pragma once
#include <string>
#include <utility>
#include <vector>

#include "managers/ClickableGenericButton.h"
#include "platform/Ref.h"

namespace platform {
class SceneObject;
class Text;
} // namespace platform

// Shows what clients without screens of their own (those of this machine) put on screen over the game: the
// placeholder video with its countdown, the banner strip, and the account's achievements and leaderboard
// screens. It only mirrors the clients' state each frame; its close buttons tell the clients.
class ServicesOverlay : public ClickableGenericButton {
  public:
    static platform::Ref<ServicesOverlay> sharedServicesOverlay;

    platform::Ref<platform::SceneObject> AdVideo;
    platform::Ref<platform::Text> TextAdCountdown;
    platform::Ref<platform::SceneObject> Banner;
    platform::Ref<platform::SceneObject> Board;
    platform::Ref<platform::Text> TextBoardTitle;
    platform::Ref<platform::Text> TextBoardNames;
    platform::Ref<platform::Text> TextBoardValues;
    // Fixed labels and their word-table keys, written whenever a part of the overlay shows.
    std::vector<std::pair<platform::Ref<platform::Text>, std::string>> labels;

    void onCreate() override;
    void onUpdate() override;
    void ButtonClick(const std::string& what) override;

    // The two columns of a screen: names and values, one line each.
    static void boardLines(bool achievements, std::string& names, std::string& values);

  private:
    void relabel();

    bool shown_ = false;
    int shownSeconds_ = -1;
    int boardScreen_ = 0;
    int wordedAt_ = 0; // the language change count the labels were worded at
};
