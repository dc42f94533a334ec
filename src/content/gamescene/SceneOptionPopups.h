#pragma once

class Engine;
namespace platform {
class SceneObject;
}

// The options and language popups, the daily offer and the offline income, under the popups' holder.
// Built before the generic notices, so that a notice opened from the options draws over them.
void buildOptionPopups(Engine* engine, platform::SceneObject* holder);
// Points the help buttons of the options popup at the information notice, once that exists.
void linkOptionPopups(Engine* engine);
